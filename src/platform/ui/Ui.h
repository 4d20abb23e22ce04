// All the widgets at once, for scene builders. Components include only those they use.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stick.h"
#include "platform/ui/Text.h"

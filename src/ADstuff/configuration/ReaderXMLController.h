// Reads the ad settings from a chain of enciphered documents: the one that comes with the game and, when the remote
// value allows it, up to three downloaded ones. It creates the ads object once, whatever goes wrong, and removes
// itself when the chain ends.
#pragma once

#include "ADstuff/configuration/AdOrder.h"
#include "platform/scene/Component.h"
#include "platform/storage/Xml.h"

namespace brontar {

class ReaderXMLController : public Component {
public:
    /// They are read in the order `local`, `Acount`, `ANR`, `Global`.
    enum class XMLType { local, Acount, Global, ANR };

    static inline Ref<ReaderXMLController> instance;
    static inline AdOrderHandler& adorderhandler = perRun<AdOrderHandler>();

    Template AdsCaller;
    Template AdIcon_Loader;
    std::string encryption_password;

    /// The ads object has been created.
    bool is_Available_adscallerobj = false;
    XMLType type_xml = XMLType::local;
    /// The addresses of the `Acount`, `ANR` and `Global` documents.
    std::string Account_UR, ANRlink_UR, Game_UR;
    /// The cross-promotion entries, from A on.
    std::array<std::string, 10> ICON_Ad;
    std::array<std::string, 6> Fullscreen_Ad;
    bool checkAdmob = false;

    /// Begins the downloaded stages.
    void DownloadACCXML() { run(download(Account_UR)); }
    bool downloading() const { return downloading_; }
    /// Creates the ads object, unless that has been done.
    void start_adscallerobj();
    /// Applies the current stage's document and goes on to the next. Throws if it is malformed.
    void Parsing_Xml(const std::string& xmldata);

    void onWake() override;
    void onStart() override;

private:
    Routine download(std::string address);
    void readStage(const std::string& cipherText);
    void giveUp();
    void parsing_done();
    void completeChain();
    bool isNetConnected() const;

    void getAdValues(const XmlElement& xmlObj);
    void readSwitches(const XmlElement& element);
    void readValues(const XmlElement& element);
    void readPromotion(const XmlElement& element);
    void add_icon_inList();
    static std::optional<std::string> Get_package(const std::string& getstring, const std::string& endkey);
    bool isapppresent(const std::string& app_packagename) const;

    bool downloading_ = false;
};

} // namespace brontar

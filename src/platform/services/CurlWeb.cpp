/*
 * Runs downloads side by side on one curl multi handle, on the caller's thread. get() keeps a
 * Transfer that points weakly at the Download it hands out, and pump() moves transfers on and
 * records how they ended. beginFrame() copies a finished outcome to the asker, so even an address
 * refused at once is reported there. waitUntilIdle() only pumps; its results wait for the next
 * beginFrame().
 */
#include "platform/services/CurlWeb.h"

#include "platform/core/NumberText.h"
#include "platform/services/Device.h"

#include <curl/curl.h>

#include <utility>

namespace brontar {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 50;

/// Left to itself the library would guess a protocol for an address that names none.
bool isWebAddress(const std::string& address) {
    const std::string lower = lowerCase(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

} // namespace

// Held by unique_ptr, since curl keeps its address as write data and the vector may move its
// elements as it grows.
struct CurlWeb::Transfer {
    std::weak_ptr<Download> asker;
    std::size_t sizeLimitBytes = 0;
    CURLM* multi = nullptr;
    CURL* handle = nullptr;
    Download outcome;

    ~Transfer() {
        if (!handle) return;
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
    }

    // Replaces the whole outcome, so a partly received body is dropped.
    void fail(std::string reason) { outcome = {.done = true, .error = std::move(reason)}; }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // A write error comes from receive() refusing bytes. Curl reports a 404 as OK, hence the
        // check of the status: 204 / 100 is 2 and passes, 404 / 100 is 4 and fails.
        if (result == CURLE_WRITE_ERROR) fail("the answer is too large");
        else if (result != CURLE_OK) fail(curl_easy_strerror(result));
        else if (status / 100 != 2) fail("HTTP status " + toText(status));
        else outcome.done = true;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort the transfer. A body of exactly the
        // limit still fits.
        if (transfer.outcome.body.size() + count > transfer.sizeLimitBytes) return 0;
        transfer.outcome.body.append(bytes, count);
        return count;
    }
};

CurlWeb::CurlWeb(const Device& device) : device_(device) {}

CurlWeb::~CurlWeb() {
    // Transfers detach from the multi handle as they are destroyed, so they must go before it.
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<const Download> CurlWeb::get(const std::string& address) {
    auto download = std::make_shared<Download>();
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.asker = download;
    if (!isWebAddress(address)) transfer.fail("not an http or https address");
    else if (!device_.online()) transfer.fail("the device is offline");
    else start(transfer, address);
    return download;
}

void CurlWeb::start(Transfer& transfer, const std::string& address) {
    CURL* handle = curl_easy_init();
    if (!multi_) multi_ = curl_multi_init();
    // Stored ahead of the check below, so that the destructor frees the handle even if there is no
    // multi handle.
    transfer.handle = handle;
    transfer.multi = multi_;
    transfer.sizeLimitBytes = sizeLimitBytes;
    if (!handle || !multi_) return transfer.fail("the download could not be started");

    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(timeLimit.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (curl_multi_add_handle(multi_, handle) != CURLM_OK) transfer.fail("the download could not be started");
}

bool CurlWeb::pump() {
    // The asker has expired if the download was let go, or if beginFrame() delivered it and
    // cleared the pointer. Erasing the transfer cancels whatever still runs.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->asker.expired(); });
    if (!multi_ || transfers_.empty()) return false;

    int running = 0, queued = 0;
    curl_multi_perform(multi_, &running);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued))
        for (const auto& transfer : transfers_)
            if (transfer->handle == message->easy_handle) transfer->finish(message->data.result);
    return running > 0;
}

void CurlWeb::waitUntilIdle() {
    while (pump()) curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
}

void CurlWeb::beginFrame() {
    // Comes first because it removes transfers with no asker left, so lock() below finds a live
    // Download.
    pump();
    for (const auto& transfer : transfers_)
        if (transfer->outcome.done) *std::exchange(transfer->asker, {}).lock() = std::move(transfer->outcome);
}

} // namespace brontar

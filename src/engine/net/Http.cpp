/*
 * Runs web requests through libcurl's multi interface without blocking the caller. `Send` creates
 * the pool when first needed and queues a transfer, which registers its own curl handle. `Update`
 * then drives the open transfers a little further on each call. It marks those that curl has
 * ended, runs the callbacks, and lastly removes what is finished or whose lifetime is over.
 * Callbacks therefore run only inside `Update`, after curl's messages have been read.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>

namespace Orbek {
namespace {

constexpr long MaxRedirects = 5;
constexpr std::size_t MaxHeaders = 100;

bool IsSecure(const std::string& url) {
    return curl_strnequal(url.c_str(), "https:", 6);
}

// The result is a view into `text`. For " text/html\r\n" the first kept index is 1 and the last is
// 9, which gives nine characters. Text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// One request with its curl handle and its answer so far. Curl keeps pointers to this object and
// to the request's body, so it must stay at one address until the handle is gone.
struct Http::Transfer {
    Transfer(CURLM* multi, Lifetime lifetime, HttpRequest what, Callback done)
        : multi(multi), lifetime(std::move(lifetime)), request(std::move(what)), done(std::move(done)) {
        // Serves both as the limit for connecting and as the time for which a transfer may stay
        // too slow.
        const long timeout = request.timeoutSeconds;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may only be redirected to https; one that starts on http
        // may go to either.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request.url) ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.minBytesPerSecond));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeout);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.totalSeconds));
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Abandoning a request must not wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // `Update` gets from a finished curl handle back to its transfer through this pointer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        if (!request.jsonBody.empty()) {
            requestHeaders = curl_slist_append(nullptr, "Content-Type: application/json");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, requestHeaders);
            // Curl does not copy these bytes. They stay valid because `request` is a member and
            // lives as long as the handle.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.jsonBody.c_str());
        }
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // last because the handle still refers to it until then.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(requestHeaders);
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than were offered makes curl stop with `CURLE_WRITE_ERROR`, which
        // `Finish` turns into a message. With a limit of 100 and 90 bytes held, a chunk of 10 is
        // taken and one of 11 ends the transfer.
        if (transfer.response.body.size() + count > transfer.request.maxBytes)
            return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    // Curl passes one line at a time, including status lines and the headers of redirects on the
    // way. A line without a colon is skipped, and a repeated name replaces the earlier value. Once
    // `MaxHeaders` names are held, further lines are ignored but the transfer goes on.
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& headers = static_cast<Transfer*>(self)->response.headers;
        const std::string_view line(bytes, count);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && headers.size() < MaxHeaders) {
            std::string name(line.substr(0, colon));
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            headers[name] = Trim(line.substr(colon + 1));
        }
        return count;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The status is looked at first, so a 404 is reported as such even if its body was also
        // too long. Without any response the status is 0 and curl's own result decides.
        if (status >= 300)
            response.error = fmt::format("HTTP status {}", status);
        else if (result == CURLE_WRITE_ERROR)
            response.error = "The answer is longer than expected";
        else if (result != CURLE_OK)
            response.error = curl_easy_strerror(result);
        finished = true;
    }

    void Report() {
        if (request.onProgress && lifetime.Alive() && response.body.size() > reportedBytes)
            request.onProgress(reportedBytes = response.body.size());
        // The lifetime is asked again because the progress callback may have ended it. `response`
        // is moved away, which is fine as `Update` removes a finished transfer right afterwards.
        if (finished && done && lifetime.Alive())
            done(std::move(response));
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* requestHeaders = nullptr;
    Lifetime lifetime;
    HttpRequest request;
    Callback done;
    HttpResponse response;
    std::size_t reportedBytes = 0;
    bool finished = false;
};

// A list keeps each transfer at its address while others come and go, and lets a callback call
// `Send` while `Update` is walking through it.
struct Http::Pool {
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        // The transfers detach themselves from `multi`, so they must go before it is cleaned up.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    std::list<Transfer> transfers;
};

Http::Http() = default;

// Defined here because the `unique_ptr` needs the complete `Pool` to destroy it.
Http::~Http() = default;

void Http::Send(Lifetime lifetime, HttpRequest request, Callback done) {
    // As shipped the game sends nothing, so the library is not even started until it has to.
    auto& pool = Get().pool;
    if (!pool)
        pool = std::make_unique<Pool>();
    pool->transfers.emplace_back(pool->multi, std::move(lifetime), std::move(request), std::move(done));
}

std::string Http::Escape(std::string_view value) {
    // Curl takes a length of 0 to mean a null-terminated string, which a view need not be.
    if (value.empty())
        return {};
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    std::string text = escaped ? escaped.get() : "";
    // "a b+c" is first escaped to "a%20b%2Bc" and then becomes "a+b%2Bc", so a real plus stays
    // distinct from a blank.
    for (std::size_t at = 0; (at = text.find("%20", at)) != std::string::npos;)
        text.replace(at, 3, "+");
    return text;
}

void Http::Update() {
    if (!pool || pool->transfers.empty())
        return;
    int count = 0;
    curl_multi_perform(pool->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(pool->multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
    for (Transfer& transfer : pool->transfers)
        transfer.Report();
    // Destroying a transfer whose lifetime has ended is what cancels it; its callback is not run.
    pool->transfers.remove_if([](const Transfer& transfer) { return transfer.finished || !transfer.lifetime.Alive(); });
}

} // namespace Orbek

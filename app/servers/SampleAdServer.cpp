#include "app/servers/SampleAdServer.h"

#include "platform/android/IdentifierMask.h"

namespace app {

namespace {

// The publisher's other games, as the sample server promotes them.
const std::vector<std::pair<std::string, std::string>> Games {
    { "com.tavelund.harbourhop", "Harbour Hop" },
    { "com.tavelund.orchardrush", "Orchard Rush" },
};

std::string ContentType(const std::string& path)
{
    // Chosen by suffix alone: "/creatives/video.html" is HTML, and a path with neither suffix
    // counts as a video.
    if (path.ends_with(".html")) return "text/html";
    if (path.ends_with(".png")) return "image/png";
    return "video/mp4";
}

nlohmann::json Parsed(const std::string& body)
{
    // With exceptions off, a malformed body gives a discarded value instead of a throw; the raw
    // text is then kept as a JSON string.
    auto parsed = nlohmann::json::parse(body, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(body) : parsed;
}

// What the trace may show of a request: advertising identifiers masked.
nlohmann::json ForTrace(const std::string& body)
{
    nlohmann::json shown = Parsed(body);
    for (const char* member : { "idfa", "tracking_idfa" }) {
        if (shown.is_object() && shown.contains(member) && shown[member].is_string())
            shown[member] = android::MaskIdentifier(shown[member].get<std::string>());
    }
    return shown;
}

} // namespace

// Requests can arrive as soon as server_ is constructed, before this body runs, so whatever Handle
// uses has to be constructed ahead of it.
SampleAdServer::SampleAdServer(int preferredPort)
    : server_("the sample ad server", preferredPort,
          [this](const LoopbackHttpServer::Request& request) { return Handle(request); })
{
}

std::string SampleAdServer::Url(const std::string& path) const
{
    return server_.Origin() + path;
}

void SampleAdServer::Script(const std::string& path, std::vector<Answer> answers)
{
    std::lock_guard lock(mutex_);
    // A path seen for the first time gets an empty queue here. Answers go behind those still
    // waiting, so repeated calls add up.
    auto& queued = scripts_[path];
    queued.insert(queued.end(), answers.begin(), answers.end());
}

std::vector<SampleAdServer::Received> SampleAdServer::Requests(const std::string& path) const
{
    // Matches are returned as copies, because the log may grow and move its elements once the lock
    // is released.
    std::lock_guard lock(mutex_);
    std::vector<Received> found;
    for (const auto& request : requests_) {
        if (request.path == path) found.push_back(request);
    }
    return found;
}

std::vector<nlohmann::json> SampleAdServer::DisplayEvents() const
{
    std::vector<nlohmann::json> events;
    // Requests takes the lock itself and returns copies, so the parsing here runs without holding
    // it.
    for (const auto& request : Requests("/api/event"))
        events.push_back(Parsed(request.body));
    return events;
}

nlohmann::json SampleAdServer::Promotion(
    const std::string& unit, const std::string& appId, const std::string& name) const
{
    // For the unit "banner" and the first game this ends in
    // "/creatives/com.tavelund.harbourhop-banner", to which a size and suffix are added. The HTML
    // page of other units is named by unit alone, so both games share it.
    const std::string creative = Url("/creatives/" + appId + "-" + unit);
    nlohmann::json assets;
    if (unit == "banner")
        assets = { { "standard", creative + "-320x50.png" }, { "ipad", creative + "-728x90.png" } };
    else if (unit == "video")
        assets = { { "video", creative + ".mp4" } };
    else
        assets = { { "html", Url("/creatives/" + unit + ".html") }, { "video", creative + ".mp4" } };
    return { { "app_id", appId }, { "app_name", name }, { "app_type", "game" }, { "app_store_product_page_id", "" },
        { "alternative_click_url", "" }, { "click_url", Url("/click/" + appId) }, { "impression_url", "" },
        { "assets", assets } };
}

nlohmann::json SampleAdServer::Queue(const nlohmann::json& request) const
{
    nlohmann::json units = nlohmann::json::object();
    // No "ad_units" member means an empty result, not an error. A unit that is not a string
    // throws, which the server turns into a 500. A unit named twice appears once, as the second
    // list replaces the first.
    for (const auto& unit : request.value("ad_units", nlohmann::json::array())) {
        auto list = nlohmann::json::array();
        for (const auto& [appId, name] : Games)
            list.push_back(Promotion(unit.get<std::string>(), appId, name));
        units[unit.get<std::string>()] = list;
    }
    return { { "app", request.value("app_id", "") }, { "ad_units", units } };
}

SampleAdServer::Answer SampleAdServer::Usual(const LoopbackHttpServer::Request& request) const
{
    if (request.method == "POST" && request.path == "/api/queue") {
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        // Queue looks members up by name, which throws on anything but an object, so arrays and
        // plain values are refused here.
        if (body.is_discarded() || !body.is_object()) return { 400, R"({"error":"the body is not a queue request"})" };
        return { 200, Queue(body).dump() };
    }
    if (request.method == "POST" && request.path == "/api/event") return { 200, R"({"status":"recorded"})" };
    if (request.path.starts_with("/creatives/")) return { 200, "creative " + request.path, ContentType(request.path) };
    if (request.path.starts_with("/click/")) {
        // "/click/com.tavelund.orchardrush" leaves "com.tavelund.orchardrush", which becomes the
        // id in the redirect.
        const std::string appId = request.path.substr(std::string("/click/").size());
        return { 302, "", "text/plain", { { "Location", "https://play.google.com/store/apps/details?id=" + appId } } };
    }
    return { 404, R"({"error":"not found"})" };
}

std::vector<nlohmann::json> SampleAdServer::TakeApiRequests()
{
    std::lock_guard lock(mutex_);
    std::vector<nlohmann::json> taken;
    // The position outlives the call, so each request is looked at once: with 5 logged and 3
    // already reported, indexes 3 and 4 are read. Creative and click requests are passed over but
    // still move it on.
    for (; reported_ < requests_.size(); ++reported_) {
        const auto& request = requests_[reported_];
        if (request.path.starts_with("/api/"))
            taken.push_back({ { "method", request.method }, { "path", request.path }, { "status", request.status },
                { "body", ForTrace(request.body) } });
    }
    return taken;
}

// Other methods are turned away before the lock, so they are not logged and use up no scripted
// answer.
SampleAdServer::Answer SampleAdServer::Handle(const LoopbackHttpServer::Request& request)
{
    // Only these methods are served; HEAD as GET.
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") return { 404, "", "" };
    std::lock_guard lock(mutex_);
    // Logged before the answer is known, with status 0 until then. The lock is held to the end, so
    // the last entry is still this request when its status is filled in.
    requests_.push_back({ request.method, request.path, request.body, 0 });
    Answer answer = Next(request);
    requests_.back().status = answer.status;
    return answer;
}

// The caller must hold the mutex, since this changes the scripts. Only the path selects a script,
// whatever the method.
SampleAdServer::Answer SampleAdServer::Next(const LoopbackHttpServer::Request& request)
{
    auto scripted = scripts_.find(request.path);
    if (scripted == scripts_.end() || scripted->second.empty()) return Usual(request);
    // Moved out before its slot is erased. Each scripted answer serves one request, in the order
    // given; after the last, the usual answers return.
    Answer answer = std::move(scripted->second.front());
    scripted->second.erase(scripted->second.begin());
    return answer;
}

} // namespace app

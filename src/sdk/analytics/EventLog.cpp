/*
 * Appends each event as one JSON line to a file of bounded size. Write builds the line, has the
 * older half dropped if the line would not fit, then appends. Events that cannot be written are
 * lost, with a single warning.
 */
#include "sdk/analytics/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Files.h"
#include "engine/platform/RunScoped.h"

namespace {

using Json = nlohmann::ordered_json;

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

struct Complaints {
    bool hasWarned = false;
};

// A full disk must not stop the game, nor fill its log.
void WarnOnce(const std::filesystem::path& file) {
    if (std::exchange(RunScoped<Complaints>().hasWarned, true)) return;
    EngineLog::Warning(fmt::format("Cannot write {}: events are being lost", file.string()));
}

bool DropOlderHalf(const std::filesystem::path& file) {
    const std::string lines = Files::Read(file).value_or("");
    // The search starts 262144 bytes before the end, or at the start of a shorter file, and the
    // cut falls after the next newline, so only whole lines stay.
    const size_t cut = lines.find('\n', lines.size() - std::min<size_t>(lines.size(), EventLog::MAX_BYTES / 2));
    return !Files::Replace(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void EventLog::Write(std::string_view sdk, std::string_view name, const EventParams& params) {
    Json event = {{"sdk", sdk}, {"name", name}, {"params", Json::object()}};
    for (const EventParam& param : params) event["params"][param.name] = std::visit(ToJson(), param.value);
    // Typed and remote text need not be valid UTF-8.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::filesystem::path file = Application::DataDirectory() / FILE_NAME;
    // Half the limit is the most a line may take, so that it fits beside the half that
    // DropOlderHalf keeps.
    if (line.size() > MAX_BYTES / 2) return WarnOnce(file);
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + line.size() > MAX_BYTES && !DropOlderHalf(file)) return WarnOnce(file);
    if (!(std::ofstream(file, std::ios::app) << line << std::flush)) WarnOnce(file);
}

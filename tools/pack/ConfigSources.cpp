/*
 * Reads the YAML files under the config folder into a store in three passes: list the records,
 * reserve their ids, parse them. Each step runs through Attempt, so one bad record becomes a
 * problem and the others are still looked at. A problem in the first two passes stops the third,
 * and the store stays empty. Later rules add to the same list of problems, finding their lines
 * through the places kept while parsing.
 */
#include "pack/ConfigSources.h"

#include <fmt/core.h>

#include "engine/resources/Resources.h"
#include "foundation/crypto/Hash.h"

namespace {

constexpr std::string_view FOLDER = "configs";
constexpr uint32_t MAX_ID = 0x0FFFFFFF;

}  // namespace

ConfigSources::ConfigSources() {
    std::vector<Source> sources;
    for (const std::string& path : Resources::List(FOLDER, ".yaml")) Attempt([&] { ListRecords(path, sources); });
    // All the ids come first: a record may name one that is further on.
    for (const Source& source : sources) Attempt([&] { ReserveId(source); });
    if (!_problems.empty()) return;
    for (const Source& source : sources) Attempt([&] { AddRecord(source); });
}

// Just a ContentError becomes a problem; another exception passes through and ends the loading.
void ConfigSources::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& error) {
        _problems.emplace_back(error.what());
    }
}

void ConfigSources::ListRecords(const std::string& path, std::vector<Source>& sources) const {
    // The extra 1 drops the slash: "configs/environment/game_environments" becomes
    // "@environment/game_environments".
    const std::string alias = "@" + path.substr(FOLDER.size() + 1);
    // The sources keep pointers into this data, so it has to stay loaded until the last pass is
    // over.
    const Data& file = Resources::LoadData(path);
    if (const Data* records = file.Find("records")) {
        file.AllowOnly({"record", "records"});
        for (const Data& record : records->Entries()) {
            sources.push_back({alias + "/" + record.Key(), &record, file.Find("record")});
        }
    } else {
        sources.push_back({alias, &file, nullptr});
    }
}

void ConfigSources::ReserveId(const Source& source) {
    const Data* stated = source.Yaml->Find("id");
    const Data& place = stated ? *stated : *source.Yaml;
    // With no id stated, the alias decides it, so moving a record to another path can change its
    // id.
    const uint32_t id = stated ? RecordParser::ReadNumber(*stated) : Configs::ID(source.Alias);
    if (id == 0 || id > MAX_ID) place.Fail(fmt::format("an id is from 1 to {:#x}", MAX_ID));
    for (const auto& [alias, taken] : _ids) {
        // The store is given the alias as a CRC32, so two different aliases with one hash clash as
        // well.
        if (Hash::CRC32(alias) == Hash::CRC32(source.Alias)) place.Fail(fmt::format("the alias {} is taken", alias));
        if (taken == id) place.Fail(fmt::format("{} has the id {:#x} already", alias, id));
    }
    _ids.emplace(source.Alias, id);
}

void ConfigSources::AddRecord(const Source& source) {
    const Data& yaml = *source.Yaml;
    if (const Data* strid = yaml.Find("strid")) strid->Fail("the alias comes from the file's path");
    const Data& type = source.DefaultType && !yaml.Find("record") ? *source.DefaultType : yaml["record"];
    const auto record = RecordParser(_ids, _places).Parse<ConfBase>(yaml, &type);
    // The lookup cannot miss, since this pass runs after every source has reserved its id.
    record->id = _ids.at(source.Alias);
    record->strid = source.Alias;
    const ConfEntry entry{
        .id = record->id, .class_id = record->CLASS_ID(), .conf = record, .status = ConfEntry::ST_RESOLVED};
    _store.Add(record->id, entry, Hash::CRC32(source.Alias));
}

std::string ConfigSources::PlaceOf(const void* part) const {
    // Places are keyed by address, so an equal value held elsewhere is not found.
    const auto found = _places.find(part);
    if (found == _places.end()) throw std::logic_error("A content rule pointed at a copy, not at the record itself");
    return found->second->Where();
}

void ConfigSources::RefuseAt(std::string_view place, std::string_view message) {
    _problems.push_back(fmt::format("{}: {}", place, message));
}

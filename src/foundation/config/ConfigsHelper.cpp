/*
 * Keeps one run-scoped store with its list of aliases, filled by LoadConfigs on the first access
 * through Loaded.
 */
#include "foundation/config/ConfigsHelper.h"

#include "engine/platform/RunScoped.h"
#include "engine/resources/Resources.h"

namespace {

struct HelperStore {
    std::unique_ptr<Configs> Store;
    Configs::List List;
};

HelperStore& Loaded() {
    if (!RunScoped<HelperStore>().Store) ConfigsHelper::LoadConfigs();
    return RunScoped<HelperStore>();
}

}  // namespace

void ConfigsExtensions::Load(Configs& configs, ByteView bundle) {
    // Load only adds, and would refuse ids that are still taken from an earlier bundle.
    configs.Clear();
    configs.Load(bundle);
}

void ConfigsHelper::LoadConfigs() {
    auto store = std::make_unique<Configs>();
    store->Load(AsBytes(Resources::ReadFile(BUNDLE_PATH, "")));
    Configs::List list = store->GetList();
    // Put in place only once both are complete, so an exception above leaves the previous store as
    // it was. A reload destroys that store, and references from GetConfigs with it.
    RunScoped<HelperStore>() = {std::move(store), std::move(list)};
}

Configs& ConfigsHelper::GetConfigs() {
    return *Loaded().Store;
}
const Configs::List& ConfigsHelper::GetConfigsList() {
    return Loaded().List;
}

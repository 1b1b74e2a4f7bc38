/*
 * Routes each message to the outputs whose configuration lets it through. Every configuration is
 * held as an entry with its output object and a sorted, duplicate-free copy of its categories;
 * Write walks these entries and asks Accepts about each one. The caller's categories come from its
 * function signature, through CallerName and CategoriesOf, and are worked out at most once per
 * message. Loaders supply configurations at construction and replace them later through an event.
 * This class takes no lock of its own, so callers on several threads must serialise access.
 */
#include "kit/core/logging/FilteredLogger.h"

#include "kit/core/logging/EngineConsoleOutput.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include <algorithm>
#include <set>

namespace Tavelund::Logging {

using Utility::ReflectionUtility;

namespace {

// Depth of a category name: "A.B.C" has two dots and gives 3, "A" gives 1.
size_t SegmentCount(std::string_view category)
{
    return static_cast<size_t>(std::count(category.begin(), category.end(), '.')) + 1;
}

// The search resumes after the inserted text, so a replacement is never itself replaced. The
// searched text must not be empty, or the loop would not end.
void Replace(std::string& text, std::string_view what, std::string_view with)
{
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

FilteredLogger::FilteredLogger()
{
    // Added before the loaders run, so that warnings about their configurations have an output to
    // reach.
    builtInConfig = std::make_shared<DefaultOutputConfig>();
    AddConfig(builtInConfig);
    bool anyLoader = false;
    bool autogenerate = false;
    const auto* loaderType = ReflectionUtility::TypeOf<ILoggerOutputConfigLoader>();
    for (const auto* type : ReflectionUtility::GetInheritingTypes(loaderType)) {
        auto loader = ReflectionUtility::CreateInstance<ILoggerOutputConfigLoader>(type);
        // A loader type that cannot be instantiated is skipped and does not count as a loader.
        if (!loader) continue;
        loaders.push_back(loader);
        loader->LoggerOutputConfigChangedFrom +=
            base::Delegate<void(const ConfigPtr&, const ConfigPtr&)>::Bind<&FilteredLogger::OnLoaderConfigChanged>(
                this);
        anyLoader = true;
        if (auto config = loader->Load()) {
            AddConfig(config);
            autogenerate = autogenerate || loader->AutogenerateCategories();
        }
    }
    // With no loader, categories are generated. Otherwise at least one loader that returned a
    // configuration must ask for them.
    autogenerateCategories = anyLoader ? autogenerate : true;
}

FilteredLogger::~FilteredLogger()
{
    // The handlers are bound to this object, and a loader shared elsewhere may outlive it, so each
    // one is detached.
    for (const auto& loader : loaders) {
        loader->LoggerOutputConfigChangedFrom -=
            base::Delegate<void(const ConfigPtr&, const ConfigPtr&)>::Bind<&FilteredLogger::OnLoaderConfigChanged>(
                this);
    }
}

const FilteredLogger::OutputConfiguration* FilteredLogger::Find(const ILoggerOutputConfig* config) const
{
    for (const auto& entry : configurations) {
        if (entry.config.get() == config) return &entry;
    }
    return nullptr;
}

std::shared_ptr<ILoggerOutput> FilteredLogger::OutputFor(const ILoggerOutputConfig& config) const
{
    const auto* type = config.OutputProviderType();
    // Configurations with the same provider type share one output object; a new one is created
    // only for a type not yet in use.
    for (const auto& entry : configurations) {
        if (entry.config->OutputProviderType() == type) return entry.output;
    }
    return ReflectionUtility::CreateInstance<ILoggerOutput>(type);
}

std::vector<CategoryConfig> FilteredLogger::SortedCategories(const ILoggerOutputConfig& config)
{
    auto categories = config.Categories().value_or(std::vector<CategoryConfig> {});
    // Deeper names come first because Accepts stops at the first match: "A.B.C" must be tried
    // before "A" for the more specific rule to win. The stable sort keeps configured order among
    // equal depths, so the first of several duplicates is the one retained.
    std::stable_sort(categories.begin(), categories.end(), [](const CategoryConfig& a, const CategoryConfig& b) {
        return SegmentCount(a.category) > SegmentCount(b.category);
    });
    std::set<std::string> seen;
    std::vector<std::string> duplicates;
    std::vector<CategoryConfig> unique;
    for (auto& category : categories) {
        if (seen.insert(category.category).second)
            unique.push_back(std::move(category));
        else
            duplicates.push_back(category.category);
    }
    if (!duplicates.empty()) {
        // Goes to the outputs registered so far; the configuration being examined is not among
        // them yet.
        Write(Severity::Warning, 0, LogMessage([&] {
            std::string text = "Output config '" + ReflectionUtility::TypeNameOf(typeid(config)) +
                "' contains duplicate categories:\n";
            for (const auto& name : duplicates)
                text += name + "\n";
            return text +
                "First found category will be used and duplicates will be removed. Remove duplicates "
                "from config to get rid of this warning.";
        }),
            nullptr, std::source_location::current());
    }
    return unique;
}

void FilteredLogger::AddConfig(const ConfigPtr& config)
{
    if (!config) return;
    if (Find(config.get())) {
        Write(Severity::Warning, 0, "You are trying to load already loaded config.", nullptr,
            std::source_location::current());
        return;
    }
    auto output = OutputFor(*config);
    if (!output) {
        // Written straight to the console because the logger may have no working output at this
        // point. The configuration is not registered.
        EngineConsoleOutput::Write(Severity::Error,
            "Logger output of config '" + ReflectionUtility::TypeNameOf(typeid(*config)) + "' could not be created");
        return;
    }
    // Built before the built-in entry is erased, so its output object can be reused and a
    // duplicate warning can still be shown there.
    OutputConfiguration entry { config, output, SortedCategories(*config) };
    if (config->DisableBuiltInOutput()) {
        // Removes the built-in entry so that messages are not also printed by it.
        std::erase_if(configurations, [&](const auto& existing) { return existing.config == builtInConfig; });
    }
    configurations.push_back(std::move(entry));
    RecomputeDefault();
}

void FilteredLogger::RemoveConfig(const ConfigPtr& config)
{
    auto found = std::find_if(
        configurations.begin(), configurations.end(), [&](const auto& entry) { return entry.config == config; });
    if (found == configurations.end()) return;
    configurations.erase(found);
    // The built-in output returns only when the last configuration that disabled it is gone and it
    // is not already present. Its category list is empty because DefaultOutputConfig has none.
    if (config->DisableBuiltInOutput()) {
        bool otherDisables = std::any_of(configurations.begin(), configurations.end(),
            [](const auto& entry) { return entry.config->DisableBuiltInOutput(); });
        if (!otherDisables && !Find(builtInConfig.get()))
            configurations.push_back({ builtInConfig, OutputFor(*builtInConfig), {} });
    }
    RecomputeDefault();
}

// The default is the first registered configuration that disables the built-in one, otherwise the
// built-in one. It must be recomputed after each change to the entries, as CanDisplayLog uses it
// when given no configuration.
void FilteredLogger::RecomputeDefault()
{
    defaultConfig = builtInConfig;
    for (const auto& entry : configurations) {
        if (entry.config->DisableBuiltInOutput()) {
            defaultConfig = entry.config;
            return;
        }
    }
}

void FilteredLogger::OnLoaderConfigChanged(const ConfigPtr& newConfig, const ConfigPtr& oldConfig)
{
    // The old configuration goes first, so the built-in output can come back if the new one is
    // null or does not disable it.
    RemoveConfig(oldConfig);
    AddConfig(newConfig);
    bool autogenerate = false;
    for (const auto& loader : loaders)
        autogenerate = autogenerate || loader->AutogenerateCategories();
    // Overwrites whatever SetAutogenerateCategories set before.
    autogenerateCategories = autogenerate;
}

// Applies the type filter, then the first matching category's filter and minimum priority. An
// unset callerCategories means not computed yet, while a set but empty one means the caller has
// none; Write passes the same variable for each entry so the signature is parsed once. With rules
// "A.B" (minimum 5) and "A" (minimum 0), a call from A.B.C.M at priority 3 is refused by "A.B" and
// "A" is never consulted.
bool FilteredLogger::Accepts(const OutputConfiguration& entry, Severity severity, uint32_t priority,
    std::optional<std::vector<std::string>>& callerCategories, const std::source_location* caller) const
{
    // The type filter is read from the configuration on each message, unlike the categories, which
    // were copied when it was added.
    if (!Logging::Accepts(entry.config->TypeFilter(), severity)) return false;
    if (entry.categories.empty()) return true;
    if (!callerCategories) {
        callerCategories.emplace();
        if (autogenerateCategories && caller) *callerCategories = CategoriesOf(CallerName(caller->function_name()));
    }
    // Without caller categories no category rule can apply, so the message passes.
    if (callerCategories->empty()) return true;
    for (const auto& category : entry.categories) {
        if (std::find(callerCategories->begin(), callerCategories->end(), category.category) != callerCategories->end())
            return Logging::Accepts(category.logTypeFilter, severity) && priority >= category.minimumPriority;
    }
    // A caller that no rule names is let through.
    return true;
}

bool FilteredLogger::CanDisplayLog(
    Severity severity, uint32_t priority, const ILoggerOutputConfig* config, const std::source_location& caller) const
{
    const auto* entry = Find(config ? config : defaultConfig.get());
    // A configuration that was never added is judged by its type filter alone, as its categories
    // have not been sorted here.
    if (!entry) return config == nullptr || Logging::Accepts(config->TypeFilter(), severity);
    std::optional<std::vector<std::string>> categories;
    return Accepts(*entry, severity, priority, categories, &caller);
}

void FilteredLogger::Write(Severity severity, uint32_t priority, const LogMessage& message, LogContext context,
    const std::source_location& caller)
{
    std::optional<std::vector<std::string>> categories;
    for (const auto& entry : configurations) {
        // Text() is reached only after acceptance, so a message refused by every entry is never
        // built.
        if (Accepts(entry, severity, priority, categories, &caller))
            entry.output->Log(message.Text(), priority, severity, context);
    }
}

// For "void A::B::C<int, char>::M(int)" the last space outside angle brackets puts the start at
// "A", the first "(" outside them ends the name, and dropping the template arguments leaves
// "A::B::C::M", returned as "A.B.C.M".
std::string FilteredLogger::CallerName(std::string_view signature)
{
    std::string text(signature);
    // Must go before the scan, since its parenthesis would end the name early and its space would
    // move the start.
    Replace(text, "(anonymous namespace)::", "");
    // The parameter list starts at the first '(' outside template arguments.
    int depth = 0;
    size_t nameEnd = text.size();
    size_t nameStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ' ')
            nameStart = i + 1;
        else if (depth == 0 && c == '(') {
            nameEnd = i;
            break;
        }
    }
    std::string name;
    depth = 0;
    for (size_t i = nameStart; i < nameEnd; ++i) {
        char c = text[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0)
            name += c;
    }
    Replace(name, "::", ".");
    return name;
}

std::vector<std::string> FilteredLogger::CategoriesOf(std::string_view callerName)
{
    std::vector<std::string> categories;
    if (callerName.empty()) return categories;
    // "A.B.C" gives "A", "A.B" and "A.B.C", so a rule for a namespace also covers what is nested
    // in it.
    for (auto dot = callerName.find('.'); dot != std::string_view::npos; dot = callerName.find('.', dot + 1))
        categories.emplace_back(callerName.substr(0, dot));
    categories.emplace_back(callerName);
    return categories;
}

} // namespace Tavelund::Logging

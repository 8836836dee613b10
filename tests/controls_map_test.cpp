// docs/controls.md stays honest: it names every control of the main window, nothing else,
// and the handler files it points to exist.
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "support/test_paths.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

namespace {

struct MapRow {
    std::string Control;
    std::string Handlers;
};

std::vector<MapRow> ReadMap()
{
    std::istringstream text(ReadBytes(SourceDir() + "/docs/controls.md"));
    const std::regex row(R"(^\| `([A-Za-z0-9]+)` \|[^|]*\|([^|]*)\|)");
    std::vector<MapRow> rows;
    std::smatch m;
    for (std::string line; std::getline(text, line);)
        if (std::regex_search(line, m, row))
            rows.push_back({m[1], m[2]});
    return rows;
}

std::set<std::string> FormControlNames()
{
    ScriptedHost host;
    auto form = CreateMainForm(host);
    std::set<std::string> names;
    for (TControl* c : form->Controls())
        names.insert(c->Name);
    for (TTimer* t : form->Timers())
        names.insert(t->Name);
    names.insert(form->OpenDialog1.Name);
    return names;
}

TEST(ControlsMapTest, NamesEveryControlOfTheFormOnce)
{
    const std::vector<MapRow> rows = ReadMap();
    ASSERT_FALSE(rows.empty()) << "no rows read from docs/controls.md";
    std::set<std::string> mapped;
    for (const MapRow& r : rows)
        EXPECT_TRUE(mapped.insert(r.Control).second) << r.Control << " is mapped twice";
    for (const std::string& name : FormControlNames())
        EXPECT_TRUE(mapped.count(name)) << name << " is missing from docs/controls.md";
    const std::set<std::string> controls = FormControlNames();
    for (const std::string& name : mapped)
        EXPECT_TRUE(controls.count(name)) << name << " in docs/controls.md is no control";
}

TEST(ControlsMapTest, HandlerFilesExist)
{
    const std::regex file(R"([a-z_]+/[a-z0-9_]+\.cpp)");
    for (const MapRow& r : ReadMap())
        for (std::sregex_iterator it(r.Handlers.begin(), r.Handlers.end(), file), end; it != end;
             ++it)
            EXPECT_TRUE(std::filesystem::exists(SourceDir() + "/src/" + it->str()))
                << r.Control << ": " << it->str();
}

}  // namespace

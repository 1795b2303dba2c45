// The help pages that ship in data/program/help/: every topic number the program opens has its page, every
// link of every page leads somewhere, and the contents list every page.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kQuelle = fs::path(MIXTHERM_FIXTURES).parent_path().parent_path();
const fs::path kHilfe = kQuelle / "data" / "program" / "help";

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Zahlen(const std::string& text, std::set<int>& themen) {
    static const std::regex zahl(R"(\b(\d{4,5})\b)");
    for (std::sregex_iterator it(text.begin(), text.end(), zahl), ende; it != ende; ++it)
        themen.insert(std::stoi((*it)[1]));
}

// The topic numbers the sources under `quellen` open: the arguments of every ShowHelp call, the topic
// constants (kHilfeThema), the file dialogs' topics (helpTopic), the help menu's entries and the topic
// tables of the HilfeThema functions.
void ThemenIn(const fs::path& quellen, std::set<int>& themen) {
    for (const auto& e : fs::recursive_directory_iterator(quellen)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = Lies(e.path());
        std::istringstream zeilen(text);
        bool inTabelle = false;
        for (std::string z; std::getline(zeilen, z);) {
            if (z.find("::HilfeThema(") != std::string::npos && z.find('{') != std::string::npos)
                inTabelle = true;
            if (inTabelle || z.find("ShowHelp(") != std::string::npos ||
                z.find("kHilfeThema =") != std::string::npos || z.find("helpTopic =") != std::string::npos ||
                z.find("topic(AddAction") != std::string::npos)
                Zahlen(z, themen);
            if (inTabelle && z == "}") inTabelle = false;
        }
    }
}

// The topic numbers the program and the programs beside it open.
std::set<int> ThemenDerQuellen() {
    std::set<int> themen;
    ThemenIn(kQuelle / "src", themen);
    ThemenIn(kQuelle / "programs", themen);
    return themen;
}

// The targets of href and src attributes that point into the help folder (not to the web).
std::vector<std::string> Verweise(const std::string& html) {
    static const std::regex attr(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    std::vector<std::string> out;
    for (std::sregex_iterator it(html.begin(), html.end(), attr), ende; it != ende; ++it) {
        const std::string ziel = (*it)[1];
        if (ziel.rfind("http:", 0) == 0 || ziel.rfind("https:", 0) == 0 || ziel.rfind("mailto:", 0) == 0)
            continue;
        out.push_back(ziel);
    }
    return out;
}

TEST(HelpPages, EveryTopicTheProgramOpensHasItsPage) {
    const std::set<int> themen = ThemenDerQuellen();
    // The scan must see the program's help calls at all: a few from each kind of place.
    for (int t : {11223, 33390, 40082, 2001, 80030, 32920, 18870, 12100, 9977, 9876, 33420, 9700, 40610})
        EXPECT_TRUE(themen.count(t)) << "the scan of the sources missed topic " << t;
    for (int t : themen) {
        const fs::path seite = kHilfe / (std::to_string(t) + ".html");
        ASSERT_TRUE(fs::exists(seite)) << "no page for topic " << t;
        EXPECT_NE(Lies(seite).find("<title>"), std::string::npos) << seite;
    }
}

TEST(HelpPages, LinksResolveAndTheContentsListEveryPage) {
    ASSERT_TRUE(fs::exists(kHilfe / "index.html"));
    std::set<std::string> seiten;
    for (const auto& e : fs::directory_iterator(kHilfe))
        if (e.path().extension() == ".html") seiten.insert(e.path().filename().string());
    for (const std::string& name : seiten) {
        const std::string html = Lies(kHilfe / name);
        bool zumInhalt = name == "index.html";
        for (const std::string& ziel : Verweise(html)) {
            const std::string datei = ziel.substr(0, ziel.find('#'));
            if (!datei.empty()) {
                EXPECT_TRUE(fs::exists(kHilfe / datei)) << name << " links to " << ziel;
            }
            if (const size_t raute = ziel.find('#'); raute != std::string::npos) {
                const std::string anker = ziel.substr(raute + 1);
                const std::string ziele = Lies(kHilfe / (datei.empty() ? name : datei));
                EXPECT_TRUE(ziele.find("id=\"" + anker + "\"") != std::string::npos ||
                            ziele.find("name=\"" + anker + "\"") != std::string::npos)
                    << name << " links to a missing anchor " << ziel;
            }
            zumInhalt = zumInhalt || datei == "index.html";
        }
        EXPECT_TRUE(zumInhalt) << name << " does not link to the contents";
        // The help viewer reads the pages as plain ASCII with entities.
        for (unsigned char c : html) ASSERT_LT(c, 0x80) << name;
    }
    const std::string inhalt = Lies(kHilfe / "index.html");
    for (const std::string& name : seiten)
        if (name != "index.html") {
            EXPECT_NE(inhalt.find("href=\"" + name + "\""), std::string::npos) << name;
        }
}

// Every page reads as written: each "&" starts an entity, no entity has lost its "&" (a text pasted
// into another where "&" stood for the whole match leaves "quot;" behind), and the elements that
// hold text close in the order they opened.
TEST(HelpPages, EntitiesAndElementsAreWhole) {
    static const std::regex kaputtesZeichen(
        R"((^|[^&#A-Za-z0-9])(quot|amp|lt|gt|nbsp|ndash|mdash|middot|deg|times);)");
    static const std::regex marke(R"(<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>)");
    const std::set<std::string> leer = {"br", "hr", "meta", "img", "input", "link"};
    for (const auto& e : fs::directory_iterator(kHilfe)) {
        if (e.path().extension() != ".html") continue;
        const std::string name = e.path().filename().string();
        const std::string html = Lies(e.path());
        std::smatch m;
        EXPECT_FALSE(std::regex_search(html, m, kaputtesZeichen))
            << name << ": entity without its &: ..."
            << m.prefix().str().substr(m.prefix().length() > 40 ? m.prefix().length() - 40 : 0) << m.str();
        for (size_t i = html.find('&'); i != std::string::npos; i = html.find('&', i + 1)) {
            size_t j = i + 1;
            if (j < html.size() && html[j] == '#') ++j;
            const size_t start = j;
            while (j < html.size() && std::isalnum(static_cast<unsigned char>(html[j]))) ++j;
            EXPECT_TRUE(j > start && j < html.size() && html[j] == ';')
                << name << ": bare & at " << html.substr(i, 30);
        }
        std::vector<std::string> offen;
        for (std::sregex_iterator it(html.begin(), html.end(), marke), ende; it != ende; ++it) {
            std::string tag = (*it)[2];
            for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (leer.count(tag) || tag == "!doctype") continue;
            if ((*it)[1].length() == 0) {
                offen.push_back(tag);
                continue;
            }
            ASSERT_FALSE(offen.empty()) << name << ": </" << tag << "> closes nothing";
            ASSERT_EQ(offen.back(), tag) << name << ": </" << tag << "> closes <" << offen.back() << ">";
            offen.pop_back();
        }
        EXPECT_TRUE(offen.empty()) << name << ": <" << (offen.empty() ? "" : offen.back()) << "> left open";
    }
}

}  // namespace

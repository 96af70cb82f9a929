#include "zen_test.h"

#include "compframe_fixture.h"

#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "devicebase/dev_part_manager.h"
#include "filecore/fio_output_set.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using CompframeFitStampTest = zen_test::STANDIN_TEST;

const std::string SAMPLE = std::string(ZEN_SOURCE_DIR) + "/examples/sample";

void write_text(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> files_below(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// A copy of the sample saved as fitted into its part, unplaced, through the fitter's own save.
class FITTED_SAMPLE : public TEMP_FOLDER {
public:
    explicit FITTED_SAMPLE(const std::string& name) : TEMP_FOLDER("stamp_" + name) {
        for (const char* file : {CMP_PROJECT_FILE_NAME, CMP_SETTINGS_FILE_NAME})
            fs::copy_file(SAMPLE + "/" + file, path() + "/" + file);
        std::string error;
        std::unique_ptr<CMP_PROJECT> project = cmp_open_project(path(), &error);
        EXPECT_TRUE(project) << error;
        if (!project)
            return;
        project->get_chip_entry()->set_part_enum(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6"));
        EXPECT_TRUE(cmp_save_fitted_project(path(), cmp_fitted_project_folder(path()),
                                            *project->get_chip_entry(), &error))
            << error;
    }
    std::string file(const std::string& name) const { return path() + "/" + name; }
};

TEST_F(CompframeFitStampTest, TheFittedProjectRecordsWhatItWasFittedFrom) {
    FITTED_SAMPLE sample("recorded");
    CMP_FIT_STAMP stamp;
    bool present = false;
    std::string error;
    ASSERT_TRUE(cmp_read_fit_stamp(sample.file("db/project.json"), &stamp, &present, &error)) << error;
    ASSERT_TRUE(present);
    EXPECT_EQ(stamp.revision, "sample");
    EXPECT_EQ(stamp.chip, "sample");
    EXPECT_EQ(stamp.part, "SU10F256C6");
    const std::string project = read_text(sample.file("project.json"));
    const std::string settings = read_text(sample.file("zentor.ini"));
    EXPECT_EQ(stamp.project_hash, cmp_hash_text(cmp_fnv1a64(project.data(), project.size())));
    EXPECT_EQ(stamp.settings_hash, cmp_hash_text(cmp_fnv1a64(settings.data(), settings.size())));
    // FNV-1a 64 as published: the empty input is the offset basis, "a" its known value.
    EXPECT_EQ(cmp_hash_text(cmp_fnv1a64("", 0)), "fnv1a64:cbf29ce484222325");
    EXPECT_EQ(cmp_hash_text(cmp_fnv1a64("a", 1)), "fnv1a64:af63dc4c8601ec8c");
    // The stamped project opens as a project; the stamp of a re-save replaces the earlier one.
    EXPECT_TRUE(cmp_open_project(sample.file("db"), &error)) << error;
    EXPECT_EQ(cmp_check_fit_stamp(sample.path()), "");
    nlohmann::ordered_json saved = nlohmann::ordered_json::parse(read_text(sample.file("db/project.json")));
    auto last = std::prev(saved.end());
    EXPECT_EQ(last.key(), "fit_stamp");
    EXPECT_EQ(last->size(), 5u);
}

// Each change to the project folder after the fit, and whether the assembler's check refuses it.
TEST_F(CompframeFitStampTest, AFitOfAnotherProjectOrOfAnEarlierStateIsRefused) {
    struct CASE {
        const char* name;
        std::function<void(const FITTED_SAMPLE&)> change;
        std::string refusal;
    };
    auto edit = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = read_text(path);
        text.replace(text.find(from), from.size(), to);
        write_text(path, text);
    };
    const std::vector<CASE> cases = {
        {"unchanged", [](const FITTED_SAMPLE&) {}, ""},
        {"project_edited",
         [&](const FITTED_SAMPLE& s) { edit(s.file("project.json"), "\"dout\"", "\"dout2\""); },
         CMP_FIT_STALE_TEXT},
        {"settings_edited",
         [](const FITTED_SAMPLE& s) { write_text(s.file("zentor.ini"), read_text(s.file("zentor.ini")) + "x=1\n"); },
         CMP_FIT_STALE_TEXT},
        {"settings_removed", [](const FITTED_SAMPLE& s) { fs::remove(s.file("zentor.ini")); }, CMP_FIT_STALE_TEXT},
        {"project_removed", [](const FITTED_SAMPLE& s) { fs::remove(s.file("project.json")); }, CMP_FIT_STALE_TEXT},
        {"other_revision",
         [&](const FITTED_SAMPLE& s) { edit(s.file("project.json"), "\"revision\": \"sample\"", "\"revision\": \"other\""); },
         CMP_FIT_FOREIGN_TEXT},
        {"stamp_of_another_revision",
         [&](const FITTED_SAMPLE& s) {
             edit(s.file("db/project.json"), "\"revision\":\"sample\",\"chip\"", "\"revision\":\"other\",\"chip\"");
         },
         CMP_FIT_FOREIGN_TEXT},
        {"unstamped_beside_its_project",
         [](const FITTED_SAMPLE& s) { fs::copy_file(s.file("project.json"), s.file("db/project.json"),
                                                    fs::copy_options::overwrite_existing); },
         CMP_FIT_STALE_TEXT},
        {"stamp_not_texts",
         [&](const FITTED_SAMPLE& s) { edit(s.file("db/project.json"), "\"part\":\"SU10F256C6\"", "\"part\":7"); },
         "/db/project.json: fit_stamp: expected the texts revision, chip, part, project and settings"},
    };
    for (const CASE& c : cases) {
        FITTED_SAMPLE sample(c.name);
        c.change(sample);
        const std::string refusal = cmp_check_fit_stamp(sample.path());
        if (c.refusal.empty() || c.refusal[0] != '/')
            EXPECT_EQ(refusal, c.refusal) << c.name;
        else
            EXPECT_EQ(refusal, sample.path() + c.refusal) << c.name;
        // The opened fitted project with the source hashes taken ahead (as the assembler host takes them
        // while it loads) gets the same answer.
        std::string error;
        std::unique_ptr<CMP_PROJECT> fitted = cmp_open_project(sample.file("db"), &error);
        if (fitted) {
            EXPECT_EQ(cmp_check_fit_stamp(sample.path(), "", *fitted, cmp_take_source_hashes(sample.path())),
                      refusal)
                << c.name;
        }
    }
    // A fitted project on its own (no project file beside it, no stamp) has nothing to compare with.
    TEMP_FOLDER alone("stamp_alone");
    write_text(alone.path() + "/db/project.json", read_text(SAMPLE + "/project.json"));
    EXPECT_EQ(cmp_check_fit_stamp(alone.path()), "");
}

// The output set: files put in place together at the commit, none at an abort, and a commit that was
// killed after its journal completed by the next reader.
TEST_F(CompframeFitStampTest, TheOutputSetReplacesItsFilesTogether) {
    TEMP_FOLDER folder("output_set");
    const std::string journal = folder.path() + "/db/.fit-commit";
    const std::string a = folder.path() + "/output/a.rpt";
    const std::string b = folder.path() + "/db/b.json";
    const std::string old_image = folder.path() + "/output/a.zbits";
    write_text(a, "old a");
    write_text(b, "old b");
    write_text(old_image, "old image");
    std::string error;

    auto stage = [](const std::string& final, const std::string& text) {
        const std::string temporary = fio_staged_name(final);
        write_text(temporary, text);
        std::string error;
        EXPECT_TRUE(fio_place_output(temporary, final, &error)) << error;
    };

    // Aborted: every final file as it was, no temporary left.
    ASSERT_TRUE(fio_begin_output_set(journal, {folder.path() + "/output", folder.path() + "/db"}, &error));
    stage(a, "new a");
    fio_output_set_remove(old_image);
    EXPECT_EQ(read_text(a), "old a");
    fio_abort_output_set();
    EXPECT_EQ(files_below(folder.path()), (std::vector<std::string>{"db/b.json", "output/a.rpt", "output/a.zbits"}));

    // Committed: the new files and the removal, and the journal gone. A second placing of a name wins.
    const std::vector<std::string> folders = cmp_commit_folders(folder.path());
    ASSERT_TRUE(fio_begin_output_set(journal, folders, &error));
    stage(a, "first a");
    stage(a, "new a");
    stage(b, "new b");
    fio_output_set_remove(old_image);
    ASSERT_TRUE(fio_commit_output_set(&error)) << error;
    EXPECT_EQ(files_below(folder.path()), (std::vector<std::string>{"db/b.json", "output/a.rpt"}));
    EXPECT_EQ(read_text(a), "new a");
    EXPECT_EQ(read_text(b), "new b");
    EXPECT_FALSE(fio_output_set_is_open());

    // Killed after the journal was in place and one rename done: the next reader completes it. One
    // killed before its journal leaves temporaries only, which the next set removes.
    const std::string temporary = fio_staged_name(b);
    write_text(temporary, "newer b");
    write_text(a, "newer a");
    write_text(journal, "R " + std::to_string(fs::path(temporary).filename().string().size() + 3) + ":db/" +
                            fs::path(temporary).filename().string() + " 9:db/b.json\nD 12:output/a.rpt\nend\n");
    ASSERT_TRUE(fio_recover_output_set(journal, folders, &error)) << error;
    EXPECT_EQ(files_below(folder.path()), (std::vector<std::string>{"db/b.json"}));
    EXPECT_EQ(read_text(b), "newer b");
    write_text(fio_staged_name(a), "orphan");
    ASSERT_TRUE(fio_begin_output_set(journal, folders, &error));
    fio_abort_output_set();
    EXPECT_EQ(files_below(folder.path()), (std::vector<std::string>{"db/b.json"}));

    // Without an open set a placing is an immediate rename.
    stage(a, "at once");
    EXPECT_EQ(read_text(a), "at once");
}

// Journals no commit writes: each is refused in one line, nothing inside or outside the project changes,
// and once the journal is removed (as the refusal says) the project takes a commit again.
TEST_F(CompframeFitStampTest, HostileJournalsAreRefusedAndTouchNothing) {
    struct CASE {
        const char* name;
        std::function<std::string(const std::string& project, const std::string& outside)> journal;
    };
    auto entry = [](const std::string& path) { return std::to_string(path.size()) + ":" + path; };
    const CASE cases[] = {
        {"parent through a link", [&](auto&, auto&) { return "D " + entry("../lnk/victim1") + "\nend\n"; }},
        {"rename onto a file through a link",
         [&](auto&, auto&) { return "R " + entry("../payload.x") + " " + entry("../lnk/victim2") + "\nend\n"; }},
        {"dot-dot inside an entry", [&](auto&, auto&) { return "D " + entry("output/../lnk/victim1") + "\nend\n"; }},
        {"absolute path",
         [&](auto&, const std::string& outside) { return "D " + entry(outside + "/victim1") + "\nend\n"; }},
        {"a folder of the project that is not a commit folder",
         [&](auto&, auto&) { return "D " + entry("lnk/victim1") + "\nend\n"; }},
        {"a rename from a file that is no staged one",
         [&](auto&, auto&) { return "R " + entry("db/b.json") + " " + entry("db/project.json") + "\nend\n"; }},
        {"a staged source that is a link",
         [&](const std::string& project, const std::string& outside) {
             fs::create_symlink(outside + "/victim1", project + "/db/.b.json.stage-1-1");
             return "R " + entry("db/.b.json.stage-1-1") + " " + entry("db/b.json") + "\nend\n";
         }},
        {"a commit folder that is a link",
         [&](const std::string& project, const std::string& outside) {
             fs::remove_all(project + "/output");
             fs::create_symlink(outside, project + "/output");
             return "D " + entry("output/victim1") + "\nend\n";
         }},
        {"an unknown entry kind", [&](auto&, auto&) { return "X " + entry("db/b.json") + "\nend\n"; }},
        {"cut short", [&](auto&, auto&) { return "D " + entry("output/a.rpt") + "\n"; }},
        {"a length past the end", [&](auto&, auto&) { return std::string("D 99:output/a.rpt\nend\n"); }},
        {"a control character in a name",
         [&](auto&, auto&) { return "D " + entry("output/a\nb/../../lnk/victim1") + "\nend\n"; }},
    };
    for (const CASE& c : cases) {
        TEMP_FOLDER project("hostile_journal");
        TEMP_FOLDER outside("hostile_journal_outside");
        write_text(project.path() + "/db/b.json", "old b");
        write_text(project.path() + "/output/a.rpt", "old a");
        write_text(project.path() + "/payload.x", "payload");
        write_text(outside.path() + "/victim1", "victim 1");
        write_text(outside.path() + "/victim2", "victim 2");
        fs::create_symlink(outside.path(), project.path() + "/lnk");
        const std::string journal = project.path() + "/" + CMP_FIT_JOURNAL_NAME;
        write_text(journal, c.journal(project.path(), outside.path()));
        auto snapshot = [&] {
            std::vector<std::string> files;
            for (const std::string& root : {project.path(), outside.path()})
                for (const auto& f : fs::recursive_directory_iterator(root))
                    files.push_back(f.path().string() + "=" + (f.is_regular_file() ? read_text(f.path()) : "-"));
            std::sort(files.begin(), files.end());
            return files;
        };
        const std::vector<std::string> before = snapshot();
        std::string error;
        EXPECT_FALSE(cmp_recover_commit(project.path(), &error)) << c.name;
        EXPECT_NE(error.find("refused"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("remove it"), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(cmp_begin_commit(project.path(), &error)) << c.name;
        EXPECT_FALSE(fio_output_set_is_open()) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name;
        // Removed as the refusal says: the project is usable again.
        fs::remove(journal);
        EXPECT_TRUE(cmp_recover_commit(project.path(), &error)) << c.name << ": " << error;
    }
    // A journal that is a FIFO or a link is refused at once, without a wait or a read through the link.
    for (const bool fifo : {true, false}) {
        TEMP_FOLDER project("hostile_journal_kind");
        TEMP_FOLDER outside("hostile_journal_kind_outside");
        write_text(project.path() + "/db/b.json", "old b");
        write_text(outside.path() + "/journal", "D 9:db/b.json\nend\n");
        const std::string journal = project.path() + "/" + CMP_FIT_JOURNAL_NAME;
        if (fifo)
            ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
        else
            fs::create_symlink(outside.path() + "/journal", journal);
        std::string error;
        EXPECT_FALSE(cmp_recover_commit(project.path(), &error)) << fifo;
        EXPECT_NE(error.find("refused"), std::string::npos) << error;
        EXPECT_EQ(read_text(project.path() + "/db/b.json"), "old b");
    }
}

} // namespace

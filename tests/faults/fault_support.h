#pragma once
// What the fault tests share: files that a neighbour meddles with once the
// character menu has written its first "QELTEMP.DAT", a keyboard that stops
// for a look at the screen, and the key scripts of both editions' chains up
// to a print, a save and a second try at the save.

#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/keyboard.h"

namespace vellamor::testing {

// The files of a real directory. Right after the first write of
// "QELTEMP.DAT" `meddle` runs; from then on, while `refuse_with` is not 0,
// every write is refused with it (a full or write-protected disk).
class MeddledFiles : public Files {
  public:
    MeddledFiles(Files& inner, std::function<void()> meddle, int refuse_with)
        : inner_(inner), meddle_(std::move(meddle)), refuse_with_(refuse_with) {}

    int read_file(const std::string& n, std::string& b) override { return inner_.read_file(n, b); }
    int read_file_at_most(const std::string& n, std::string& b, std::size_t limit) override {
        return inner_.read_file_at_most(n, b, limit);
    }
    int write_file(const std::string& n, std::string_view b) override {
        if (refusing) return refuse_with_;
        const int error = inner_.write_file(n, b);
        if (n == "QELTEMP.DAT" && !meddled_) {
            meddled_ = true;
            meddle_();
            refusing = refuse_with_ != 0;
        }
        return error;
    }
    int write_files_together(std::span<const FileToWrite> files) override {
        if (refusing) return refuse_with_;
        const int error = inner_.write_files_together(files);
        note_failure(inner_.failed_name(), inner_.failed_errno());
        return error;
    }
    int remove_file(const std::string& n) override { return inner_.remove_file(n); }
    bool exists(const std::string& n) override { return inner_.exists(n); }

    bool refusing = false;

  private:
    Files& inner_;
    std::function<void()> meddle_;
    int refuse_with_;
    bool meddled_ = false;
};

// The script's keys; `pause` runs once, before the key read when only
// `keys_left` keys are left in the script.
class KeysWithAPause : public Keyboard {
  public:
    KeysWithAPause(ScriptedInput& in, std::size_t keys_left, std::function<void()> pause)
        : in_(in), keys_left_(keys_left), pause_(std::move(pause)) {}
    int read_key() override {
        if (!paused_ && in_.keys_left() == keys_left_) {
            paused_ = true;
            pause_();
        }
        return in_.read_key();
    }
    bool key_pressed() override { return in_.key_pressed(); }
    bool paused() const { return paused_; }

  private:
    ScriptedInput& in_;
    std::size_t keys_left_;
    std::function<void()> pause_;
    bool paused_ = false;
};

// The keys of the second try at the save, "S", "hero", Enter: the pause
// comes before them.
constexpr std::size_t second_save_keys = 6;

// A whole chain of the graphics edition: a character named "x", one print,
// the save as HERO and a second try at it.
void script_graphics_chain(ScriptedInput& in);
// The same in the text edition: a Dwarf Fighter named "Thorin".
void script_text_chain(ScriptedInput& in);

// Runs the edition's chain with these services. True when it returned,
// false when it waited for a key past the script or the run ended.
bool run_graphics_chain(HeadlessPlatform& h, GraphicsPlatform& p);
bool run_text_chain(HeadlessPlatform& h, Platform& p);

// The pixels of the graphics command box's bottom row that differ from `note` alone.
int note_differences(const HeadlessPlatform& h, const std::string& note);

}  // namespace vellamor::testing

// What a calculation window shows, control by control, as its Qt-free controller decides it: the
// widget applies it to the controls of the same object names (control arrays as "txtCInput_3").
// Entries stay once set, so the maps always describe the whole current display.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mixtherm {

struct FormAnzeige {
    std::string caption;
    std::map<std::string, std::string> text;  // box text, label text, button or frame caption
    std::map<std::string, bool> visible, enabled, checked, bold, locked;
    std::map<std::string, int32_t> backColor, foreColor;    // 0x00BBGGRR; kColorButtonFace for the system's
    std::map<std::string, std::vector<std::string>> items;  // list entries of combo boxes

    static std::string Name(const std::string& array, int index) {
        return array + "_" + std::to_string(index);
    }
    const std::string& Text(const std::string& control) const {
        static const std::string empty;
        const auto it = text.find(control);
        return it == text.end() ? empty : it->second;
    }
    bool IsVisible(const std::string& control) const {
        const auto it = visible.find(control);
        return it == visible.end() || it->second;
    }
};

// Colours of the windows, 0x00BBGGRR.
inline constexpr int32_t kFarbeHellgelb = 0xC0FFFF;    // RGB 255, 255, 192
inline constexpr int32_t kFarbeHellcyan = 0xFFFFC0;    // RGB 192, 255, 255
inline constexpr int32_t kFarbeHellorange = 0xC0E0FF;  // RGB 255, 224, 192
inline constexpr int32_t kFarbeDunkelrot = 0x000080;   // RGB 128, 0, 0
inline constexpr int32_t kFarbeWeiss = 0xFFFFFF;
inline constexpr int32_t kFarbeSchwarz = 0x000000;
inline constexpr int32_t kFarbeFenster = 0x7FFFFFFF;      // the system's window colour
inline constexpr int32_t kFarbeSummeGesperrt = 0x80C0FF;  // light orange of the locked sum box
inline constexpr int32_t kFarbeMengeGesperrt = 0xC0FFFF;  // light yellow of locked amount boxes

}  // namespace mixtherm

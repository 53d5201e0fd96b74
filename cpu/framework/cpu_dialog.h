// The settings dialog of every CPU transition: a template built in memory from the
// transition's item table, and one dialog procedure that drives its sliders and colour chips
// from the transition's parameter table, working on the process-wide `dialogValues`.
#pragma once

#include "cpu_transition.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace cpufx {

// Working copies of the record words while a dialog runs, in record order; zero at load.
extern int32_t dialogValues[maxParamWords];
// The colour picker's sixteen custom colours, shared by every chip for the life of the library.
extern COLORREF customColors[16];

// Record colours are 0x00RRGGBB, Windows colours 0x00BBGGRR: swapping the outer bytes turns
// either into the other.
constexpr uint32_t swapRedBlue(uint32_t c) {
    return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

// p rounded up to a multiple of n (a power of two).
uintptr_t alignPointer(uintptr_t p, unsigned n);

// The size of the block the template is built in.
constexpr size_t dialogTemplateBytes = 1024;

// Writes the dialog template of `transition` with `caption` into `block` (zero-filled, `size`
// bytes). Returns the bytes used, or 0 when a text does not convert within its limit or the
// template would not fit.
size_t buildDialogTemplate(void* block, size_t size, const char* caption,
                           const CpuTransition& transition);

// The caption the template carries: the transition's fixed caption when it has one, else the
// one given.
const char* dialogCaption(const CpuTransition& transition, const char* given);

// Runs the settings dialog of this library's transition modally. Returns 0 after OK,
// 1 after Cancel, -1 when the dialog could not be built or shown.
INT_PTR runSettingsDialog(HINSTANCE instance, HWND owner, const char* caption);

// The common engine, then the transition's afterMessage when it has one.
INT_PTR CALLBACK settingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// For a transition's afterMessage: a slider's position, and setting one (the control clamps
// it into its range) with its value text rewritten; returns the position the control kept.
int sliderPosition(HWND dialog, unsigned id);
int setSliderPosition(HWND dialog, unsigned id, int position, TextSign sign);

// Colour picker hooks of the two chips: centre the picker in the size of the work area.
UINT_PTR CALLBACK colorDialogHook(HWND picker, UINT message, WPARAM wParam, LPARAM lParam);
UINT_PTR CALLBACK colorDialogHook2(HWND picker, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace cpufx

#pragma once
// A window made of a plain widget (the main window is one) is a window to a screen reader,
// a frame with its title, as a QMainWindow or a dialog is; Qt alone would call it a pane.
// Installed once for the whole program, before the first window is shown.
void SpeakPlainWindowsAsWindows();

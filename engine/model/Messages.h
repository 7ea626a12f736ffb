#pragma once
// The program's alerts and questions to the filer, its status line and log,
// and the finishing of the entry under way, as the forms call them.

#include <string>

namespace ledger {

// The message of a refused entry; gives the focus back to the editor.
void setMsgBox(const std::string& text);
void MsgBox(const std::string& text);
// 1 for "Yes", 0 for "No".
int getMsgBox(const std::string& question);
// 1 for "Yes", 0 for "No", -1 for "Cancel".
int getMsgBox1(const std::string& question);
// The same question whose Yes loses something: No is the default.
int getMsgBox1DefaultNo(const std::string& question);
// The same question where Yes loses something: the alert's default is No.
int getMsgBoxDefaultNo(const std::string& question);

// Finishes the entry being edited (closing the review window first for
// validateField); false when the entry was refused.
bool validateField();
bool validateField1();
void openURL(const std::string& url);

// Writes to the system log.
void logLine(const std::string& line);
// Shows a text in the status line.
void info(const std::string& text);

}  // namespace ledger

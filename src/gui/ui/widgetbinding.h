#pragma once

// Registers the input widgets that settings items can be bound to: line edit, spin box, decimal
// spin box (currency), check box, radio button, combo box, date edit, time edit, plain text and
// rich text edits. Safe to call more than once.
void RegisterWidgetBindings();

#pragma once

// Qt's own texts (the context menus of entries and memos, spin boxes, standard buttons and
// dialogs) in French, from Qt's translations, whatever the system's language: the program is
// French. Where the translations are not installed, those texts stay in English.
void LoadFrenchQtTexts();

#pragma once

class QTranslator;

// Loads Qt's own Russian (qtbase_ru.qm), so that the texts Qt draws for the program (the edits' and
// scroll bars' context menus and the like) are Russian as the program's are: on Linux from the
// system's Qt translations (Debian's qt6-translations-l10n), on Windows from translations\ beside
// the program, where its folder has it as windeployqt lays it out. Whether it was there to load.
bool LoadQtRussian(QTranslator& translator);

// Qt's own texts (the buttons and labels of its file, print and colour dialogs, the context
// menus of its widgets) in Japanese, as the rest of the program speaks: Qt's translation of its
// base module, from the folder where Qt keeps its translations.
#pragma once

class QCoreApplication;

// Installs the translation into app once; FALSE when the system has none (Qt then stays in English).
bool AfxQtLoadJapanese(QCoreApplication* app);

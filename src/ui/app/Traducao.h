#pragma once

class QCoreApplication;
class QString;

// Qt's own Portuguese (Brazil) translation, so the standard buttons read "Sim", "Não",
// "Cancelar", "OK" and the file dialogs speak Portuguese; and the pt_BR locale for Qt's
// dialogs. Looked for beside the executable first (a copied installation carries it in
// "translations"), then in Qt's own folder. False when no file could be loaded: the
// program still runs, in Qt's English.
bool InstalaTraducaoPortugues(QCoreApplication& aplicacao, const QString& pastaPrograma);

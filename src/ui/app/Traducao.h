#pragma once

class QCoreApplication;
class QString;

// Qt's own Portuguese (Brazil) translation, so the standard buttons read "Sim", "Não",
// "Cancelar", "OK" and the file dialogs speak Portuguese; and the pt_BR locale for Qt's
// dialogs. Looked for in the "translations" folder of the program's own files first
// (PastasTrabalho::PastaRecursos: beside the executable, or share/mero once installed,
// where the install puts a copy of Debian's), then in Qt's own folder. False when no file
// could be loaded: the program still runs, in Qt's English.
bool InstalaTraducaoPortugues(QCoreApplication& aplicacao, const QString& pastaRecursos);

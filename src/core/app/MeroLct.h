#pragma once

#include "core/app/SaidaLct.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

class GeradorPdf;

// mero-lct, the companion of the proposal screen for work without a window:
//   info FILE [--json]          what an exchange file holds
//   planilha COTACAO [-o CSV|XLSX]  the price spreadsheet of a quotation
//   proposta COTACAO --planilha CSV|XLSX|ODS (--cnpj DOC | --cpf DOC) --nome NOME --validade DD/MM/AAAA [--pasta DIR]
//            [--dados DADOS.json] [--pdf [ARQUIVO.pdf]] [--precos-de PROPOSTA|PASTA|LISTA]...
//            (with --precos-de, --planilha is optional)
//   cadastro DADOS.json [--pasta DIR]  the registration file from info's JSON
// Everything goes through the screens' own models and writers. Exit status: 0 done,
// 1 input refused (with the screen's message on standard error), 2 usage error.
namespace MeroLct {

// `argumentos` without the program name; `pastaPrograma` is where the working folders live;
// `pdf` makes the PDF of --pdf (without one, --pdf is refused).
int Executa(const QStringList& argumentos, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma,
            GeradorPdf* pdf = nullptr);

// True when the arguments ask for a PDF: the executable then loads the paper module.
bool PedePdf(const QStringList& argumentos);

QString TextoUso();

} // namespace MeroLct

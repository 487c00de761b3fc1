#pragma once

#include "core/registration/CampoCadastro.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>

struct DadosCadastro;

// `mero-lct info` on a supplier registration file: what the registration screen rebuilds
// from it — the supplier part field by field, the lines of business and the owners.
namespace InfoCadastro {

// The JSON key of a field: its name with the first letter in small ("razaoSocial", "dataCVM").
QString ChaveJson(CampoCadastro campo);

// {"tipo": "cadastro", "tamanhoRegistro": 2138, "registros", "fornecedor", "atividades",
// "proprietarios"}.
QJsonObject Json(const DadosCadastro& dados, qint64 registros);

// The refusal of a registration file larger than `info` describes (the quotation's limit),
// in the registration file's words; "" when it is not larger.
QString RecusaTamanho(const QString& caminho, qint64 tamanho);

// Reads the file and shows it; exit status as MeroLct's. A damaged marker prints the
// screen's rejection message on `erro` and exits 1.
int Mostra(const QString& caminho, bool emJson, QTextStream& saida, QTextStream& erro);

} // namespace InfoCadastro

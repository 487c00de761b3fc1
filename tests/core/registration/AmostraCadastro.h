#pragma once

#include "registration/DadosCadastro.h"
#include "registration/RegistroCadastro.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Registration data built in the tests themselves.
namespace AmostraCadastro {

// A legal entity with every supplier field filled, each with a text of its own, and the
// given lines of business; no owners.
DadosCadastro Empresa(const QStringList& atividades = {"Papelaria", "Informática", "Limpeza"});
// A natural person: the CPF box's text, no state registration.
DadosCadastro Pessoa(const QString& cpfExibido, const QStringList& atividades = {"Consultoria"});
// An owner whose fields are all filled from `nome`, with that document and participation.
DadosSocio Socio(const QString& nome, const QString& docSocio, const QString& participacao);

// The records the writer makes of the data, as one file's bytes.
QByteArray Bytes(const DadosCadastro& dados);
// The bytes of one field of record n (from 1) of a file.
QByteArray Campo(const QByteArray& arquivo, int n, CampoCadastro campo);

} // namespace AmostraCadastro

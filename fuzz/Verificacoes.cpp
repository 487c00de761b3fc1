/*
 * Holds one table pairing each fuzz target's name with its check function; the full listing and
 * the lookup by exact name both read it, so a new entry reaches both.
 */
#include "Verificacoes.h"

namespace Fuzz {

namespace {

constexpr AlvoFuzz Tabela[] = {
    {"arquivo_itens", VerificaArquivoItens},
    {"planilha_csv", VerificaPlanilhaCsv},
    {"numero_texto", VerificaNumeroTexto},
    {"planilha_pasta", VerificaPlanilhaPasta},
    {"arquivo_cadastro", VerificaArquivoCadastro},
    {"rascunho", VerificaRascunho},
    {"xml_pasta", VerificaVarredorXml},
};

} // namespace

std::span<const AlvoFuzz> Alvos() { return Tabela; }

Verificacao Procura(QByteArrayView nome)
{
    for (const AlvoFuzz& a : Tabela)
        if (nome == QByteArrayView(a.nome)) return a.verifica;
    return nullptr;
}

} // namespace Fuzz

/*
 * Supplies the fixed choices of the list boxes and the two operations that fill a box and choose
 * from it. Each list is a function-local static, built on the first call and returned by
 * reference, so callers share one instance. Carrega leaves the box without a choice, so a default
 * has to be set with Escolhe afterwards.
 */
#include "core/registration/ListasCadastro.h"


namespace ListasCadastro {

const QStringList& UF()
{
    static const QStringList lista = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                      "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                      "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    return lista;
}

const QStringList& Logradouro()
{
    static const QStringList lista = {
        "ALAMEDA", "AVENIDA", "BECO",     "BOULEVARD",  "CAMINHO", "CAIS",    "CAMPO",   "ESCADA",
        "ESTRADA", "FAVELA",  "FAZENDA",  "FLORESTA",   "ILHA",    "JARDIM",  "LADEIRA", "LARGO",
        "LOTEAMENTO", "LUGAR", "MORRO",   "PARQUE",     "PASSEIO", "PRAIA",   QStringLiteral("PRAÇA"),
        "RECANTO", "RODOVIA", "RUA",      "SERVIDAO",   "TRAVESSA", "VIA",    "VILA"};
    return lista;
}

const QStringList& Registro()
{
    static const QStringList lista = {QStringLiteral("1 - Cartório de Registro, títulos e documentos."),
                                      QStringLiteral("2 - Junta Comercial.")};
    return lista;
}

const QStringList& Participacao()
{
    // Sharing the header's constants keeps these entries identical to the texts InsereSocio
    // writes, which Escolhe must later find by exact match.
    static const QStringList lista = {RepresentanteLegal, MembroQuadro, RepresentanteEMembro};
    return lista;
}

const QStringList& EstadoCivil()
{
    static const QStringList lista = {QStringLiteral("Solteiro(a)"), QStringLiteral("Casado(a)"),
                                      QStringLiteral("Divorciado(a)"), QStringLiteral("Separado(a)"),
                                      QStringLiteral("Viuvo(a)")};
    return lista;
}

int NumeroParticipacao(QStringView texto)
{
    texto = texto.trimmed();
    // Only leading digits count: "2 - Membro" gives 2, "12a" gives 12, and "x1" gives 0.
    int numero = 0;
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') break;
        numero = numero * 10 + (c.unicode() - u'0');
        // Keeps the int from overflowing on a long run of digits: the largest value it can reach
        // is 1000 * 10 + 9 = 10009.
        if (numero > 1000) break; // no list has that many entries
    }
    return numero;
}

void Carrega(EstadoCadastro& controles, ControleCadastro caixa, const QStringList& lista)
{
    EstadoControle& c = controles.Controle(caixa);
    c.itens = lista;
    c.texto.clear();
}

bool Escolhe(EstadoCadastro& controles, ControleCadastro caixa, const QString& texto)
{
    EstadoControle& c = controles.Controle(caixa);
    // The match is exact, letter case included: "rua" is refused when the list holds "RUA".
    if (!texto.isEmpty() && !c.itens.contains(texto)) return false;
    c.texto = texto;
    return true;
}

} // namespace ListasCadastro

#include "core/app/CadastroLct.h"

#include "core/app/ArgumentosLct.h"
#include "core/app/InfoCadastro.h"
#include "core/app/SaidaLct.h"
#include "core/common/Mascaras.h"
#include "core/registration/ArquivoCadastro.h"
#include "core/common/CodigoPagina.h"
#include "core/registration/DadosCadastro.h"
#include "core/registration/EdicaoCadastro.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/registration/ValidacaoCadastro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace CadastroLct {

namespace {

// A description larger than this is no registration file's.
constexpr qint64 TamanhoMaximoJson = 64 * 1024 * 1024;

const QString TextoForaDoCodigo =
    QStringLiteral("O valor de %1 tem o caractere \"%2\", que o arquivo de cadastro não pode guardar.");

struct Descricao {
    QHash<CampoCadastro, QString> fornecedor;
    QStringList atividades;
    QList<QHash<CampoCadastro, QString>> proprietarios;
    QString erro;   // why the JSON is not a description: a usage error
    QString recusa; // a value the registration file cannot hold: refused, as the screen refuses
};

// The keys a description may have at its top: those `info --json` gives of a registration
// file. Any other key is a mistake the person should hear of, not something to pass over.
const QStringList& ChavesRaiz()
{
    static const QStringList chaves = {"tipo", "tamanhoRegistro", "registros", "fornecedor", "atividades",
                                       "proprietarios"};
    return chaves;
}

// The fields of a JSON object, by InfoCadastro's keys; an unknown key or a value that is
// not text makes the whole description a usage error. `onde` names the object in messages.
bool LeCampos(const QJsonObject& objeto, bool socio, const QString& onde, QHash<CampoCadastro, QString>& campos,
              QString& erro)
{
    QHash<QString, CampoCadastro> porChave;
    for (int i = 0; i < QuantidadeCamposCadastro; ++i) {
        const auto c = CampoCadastro(i);
        if (socio ? ParteSocio(c) : ParteFornecedor(c)) porChave.insert(InfoCadastro::ChaveJson(c), c);
    }
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        if (!porChave.contains(it.key())) {
            erro = QStringLiteral("Campo desconhecido em \"%1\": %2.").arg(onde, it.key());
            return false;
        }
        if (!it.value().isString()) {
            erro = QStringLiteral("O campo %1 de \"%2\" deve ser um texto.").arg(it.key(), onde);
            return false;
        }
        campos.insert(porChave.value(it.key()), it.value().toString());
    }
    return true;
}

// The first value, in the order of the description, that holds a character the file
// cannot hold: refused by its key, or "" when every value can be written.
QString RecusaCodigo(const Descricao& d)
{
    const auto recusa = [](const QString& chave, const QString& valor) {
        const QString fora = CodigoPagina::CaractereForaDoCodigo(valor);
        return fora.isEmpty() ? QString() : TextoForaDoCodigo.arg(chave, fora);
    };
    const auto campos = [&](const QHash<CampoCadastro, QString>& c, const QString& onde) {
        for (int i = 0; i < QuantidadeCamposCadastro; ++i)
            if (const QString r = recusa(onde + InfoCadastro::ChaveJson(CampoCadastro(i)), c.value(CampoCadastro(i)));
                !r.isEmpty())
                return r;
        return QString();
    };
    if (const QString r = campos(d.fornecedor, QStringLiteral("fornecedor.")); !r.isEmpty()) return r;
    for (qsizetype i = 0; i < d.atividades.size(); ++i)
        if (const QString r = recusa(QStringLiteral("atividades[%1]").arg(i), d.atividades[i]); !r.isEmpty()) return r;
    for (qsizetype i = 0; i < d.proprietarios.size(); ++i)
        if (const QString r = campos(d.proprietarios[i], QStringLiteral("proprietarios[%1].").arg(i)); !r.isEmpty())
            return r;
    return QString();
}

Descricao Le(const QByteArray& bytes)
{
    Descricao d;
    QJsonParseError e{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject()) {
        d.erro = QStringLiteral("O arquivo não é um JSON de cadastro (%1).").arg(e.errorString());
        return d;
    }
    const QJsonObject raiz = doc.object();
    for (auto it = raiz.begin(); it != raiz.end(); ++it) {
        if (!ChavesRaiz().contains(it.key())) {
            d.erro = QStringLiteral("Campo desconhecido no JSON de cadastro: %1.").arg(it.key());
            return d;
        }
    }
    if (raiz.contains("tipo") && raiz.value("tipo").toString() != QLatin1String("cadastro")) {
        d.erro = QStringLiteral("O JSON descreve um arquivo do tipo \"%1\", não um cadastro.").arg(raiz.value("tipo").toString());
        return d;
    }
    for (const char* numero : {"tamanhoRegistro", "registros"}) {
        if (raiz.contains(numero) && !raiz.value(numero).isDouble()) {
            d.erro = QStringLiteral("O campo %1 deve ser um número.").arg(QLatin1String(numero));
            return d;
        }
    }
    if (!raiz.value("fornecedor").isObject()) {
        d.erro = QStringLiteral("Falta o objeto \"fornecedor\".");
        return d;
    }
    if (!LeCampos(raiz.value("fornecedor").toObject(), false, QStringLiteral("fornecedor"), d.fornecedor, d.erro))
        return d;
    // Absent lists are empty lists; anything else than a list is refused, since its
    // content would otherwise be dropped without a word.
    if (raiz.contains("atividades") && !raiz.value("atividades").isArray()) {
        d.erro = QStringLiteral("\"atividades\" deve ser uma lista de textos.");
        return d;
    }
    for (const QJsonValue& a : raiz.value("atividades").toArray()) {
        if (!a.isString()) {
            d.erro = QStringLiteral("Cada atividade deve ser um texto.");
            return d;
        }
        d.atividades.append(a.toString());
    }
    if (raiz.contains("proprietarios") && !raiz.value("proprietarios").isArray()) {
        d.erro = QStringLiteral("\"proprietarios\" deve ser uma lista de objetos.");
        return d;
    }
    for (const QJsonValue& p : raiz.value("proprietarios").toArray()) {
        QHash<CampoCadastro, QString> campos;
        if (!p.isObject()) {
            d.erro = QStringLiteral("Cada proprietário deve ser um objeto.");
            return d;
        }
        if (!LeCampos(p.toObject(), true, QStringLiteral("proprietarios"), campos, d.erro)) return d;
        d.proprietarios.append(campos);
    }
    d.recusa = RecusaCodigo(d);
    return d;
}

// The registration value the description makes, built with the rules the screen applies
// to what a person types: the boxes' masks, the lists' entries, a line of business and an
// owner added as the screen's buttons add them, then the two stages of the generation. The
// first refusal, in the order a person typing the description would meet it, is kept.
class Montagem {
public:
    QString recusa;
    DadosCadastro dados;

    bool Fornecedor(const QHash<CampoCadastro, QString>& f)
    {
        const auto v = [&](CampoCadastro c) { return f.value(c); };
        for (int i = 0; i < QuantidadeCamposCadastro; ++i)
            if (ParteFornecedor(CampoCadastro(i))) dados.DefineFornecedor(CampoCadastro(i), v(CampoCadastro(i)));
        // The flags are the boxes' ticks, stored as the boxes store them.
        DadosCadastro flags;
        for (CampoCadastro c : {CampoCadastro::EmpresaEstrangeira, CampoCadastro::MicroEmpresa, CampoCadastro::CompanhiaAberta}) {
            flags.DefineFornecedor(c, v(c));
            dados.Marca(c, flags.Marcado(c));
        }
        const QString documento = v(CampoCadastro::CpfCnpjFornecedor);
        dados.pessoaJuridica = DocumentoEhCnpj(documento);
        dados.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor,
                               Mascaras::TextoExibido(dados.pessoaJuridica ? Mascaras::MascaraCnpj : Mascaras::MascaraCpf,
                                                      documento));
        if (dados.pessoaJuridica) {
            if (!NaLista(ListasCadastro::UF(), CampoCadastro::UfInscricao, v)) return false;
        } else {
            // A natural person has no state registration: its box is emptied and disabled.
            dados.DefineFornecedor(CampoCadastro::UfInscricao, ListasCadastro::UfPadrao);
            dados.DefineFornecedor(CampoCadastro::InscricaoEstadual, QString());
        }
        if (!NaLista(ListasCadastro::Logradouro(), CampoCadastro::TipoLogradouro, v)) return false;
        Mascara(CampoCadastro::Cep, Mascaras::MascaraCep);
        if (!NaLista(ListasCadastro::UF(), CampoCadastro::Uf, v)) return false;
        if (!NaLista(ListasCadastro::Registro(), CampoCadastro::TipoRegistro, v)) return false;
        Mascara(CampoCadastro::DataRegistro, Mascaras::MascaraData);
        Mascara(CampoCadastro::DataCVM, Mascaras::MascaraData);
        return true;
    }

    bool Atividade(const QString& atividade)
    {
        if (const std::optional<QString> r = AdicionaAtividade(dados, atividade)) {
            recusa = *r;
            return false;
        }
        return true;
    }

    bool Socio(const QHash<CampoCadastro, QString>& s)
    {
        const auto v = [&](CampoCadastro c) { return s.value(c); };
        DadosSocio entrada;
        for (int i = int(CampoCadastro::DocSocio); i <= int(CampoCadastro::TipoParticipacao); ++i)
            entrada.Define(CampoCadastro(i), v(CampoCadastro(i)));
        const QString doc = v(CampoCadastro::DocSocio);
        if (doc.startsWith(TextosCadastro::PrefixoCnpj)) {
            entrada.Define(CampoCadastro::DocSocio,
                           DocSocio(true, Mascaras::TextoExibido(Mascaras::MascaraCnpj,
                                                                 doc.mid(TextosCadastro::PrefixoCnpj.size()))));
        } else {
            const QString cpf = doc.startsWith(TextosCadastro::PrefixoCpf) ? doc.mid(TextosCadastro::PrefixoCpf.size()) : doc;
            entrada.Define(CampoCadastro::DocSocio, DocSocio(false, Mascaras::TextoExibido(Mascaras::MascaraCpf, cpf)));
        }
        entrada.Define(CampoCadastro::CepSocio, Mascaras::TextoExibido(Mascaras::MascaraCep, v(CampoCadastro::CepSocio)));
        if (!NaLista(ListasCadastro::EstadoCivil(), CampoCadastro::EstadoCivilSocio, v) ||
            !NaLista(ListasCadastro::Logradouro(), CampoCadastro::TipoLogradouroSocio, v) ||
            !NaLista(ListasCadastro::UF(), CampoCadastro::UfSocio, v) ||
            !NaLista(ListasCadastro::Participacao(), CampoCadastro::TipoParticipacao, v))
            return false;
        if (const FalhasCadastro falhas = ValidaSocio(entrada); !falhas.empty()) {
            recusa = TextoFalhas(falhas);
            return false;
        }
        InsereSocio(dados, entrada);
        return true;
    }

    // "Gerar arquivo para enviar": both stages, as the screen runs them.
    bool Valida()
    {
        FalhasCadastro falhas = ValidaDadosCadastrais(dados, QString());
        if (falhas.empty()) falhas = ValidaInformacoesComplementares(dados);
        if (falhas.empty()) return true;
        recusa = TextoFalhas(falhas);
        return false;
    }

private:
    void Mascara(CampoCadastro campo, QStringView mascara)
    {
        dados.DefineFornecedor(campo, Mascaras::TextoExibido(mascara, dados.Fornecedor(campo)));
    }

    // A list box takes only an entry of its list, as a person can only pick one; an empty
    // value is no choice.
    template <typename Valor>
    bool NaLista(const QStringList& lista, CampoCadastro campo, const Valor& v)
    {
        const QString texto = v(campo);
        if (texto.isEmpty() || lista.contains(texto)) return true;
        recusa = QStringLiteral("O valor \"%1\" de %2 não está na lista da tela.").arg(texto, InfoCadastro::ChaveJson(campo));
        return false;
    }
};

} // namespace

int Executa(const ArgumentosLct::Lidos& o, QTextStream& saida, QTextStream& erro)
{
    const QString json = o.posicionais[0];
    QFile f(json);
    if (QFileInfo(json).isFile() && QFileInfo(json).size() > TamanhoMaximoJson) {
        erro << QStringLiteral("O arquivo %1 passa de %2 MB, mais do que os dados de um cadastro ocupam.")
                    .arg(QDir::toNativeSeparators(json))
                    .arg(TamanhoMaximoJson / (1024 * 1024))
             << Qt::endl;
        return MeroLct::Recusado;
    }
    if (!QFileInfo(json).isFile() || !f.open(QIODevice::ReadOnly)) {
        erro << QStringLiteral("Não foi possível ler o arquivo %1.").arg(QDir::toNativeSeparators(json)) << Qt::endl;
        return MeroLct::Recusado;
    }
    const Descricao d = Le(f.readAll());
    if (!d.erro.isEmpty()) return ArgumentosLct::Uso(erro, d.erro);
    if (!d.recusa.isEmpty()) {
        erro << d.recusa << Qt::endl;
        return MeroLct::Recusado;
    }
    const QString destino = QDir(o.valores.value(QStringLiteral("--pasta"), QDir::currentPath())).absolutePath();
    if (!QFileInfo(destino).isDir()) {
        erro << QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(destino)) << Qt::endl;
        return MeroLct::Recusado;
    }

    Montagem montagem;
    bool aceito = montagem.Fornecedor(d.fornecedor);
    for (qsizetype i = 0; aceito && i < d.atividades.size(); ++i) aceito = montagem.Atividade(d.atividades[i]);
    for (qsizetype i = 0; aceito && i < d.proprietarios.size(); ++i) aceito = montagem.Socio(d.proprietarios[i]);
    if (aceito) aceito = montagem.Valida();
    if (!aceito) {
        erro << montagem.recusa << Qt::endl;
        return MeroLct::Recusado;
    }

    const GravacaoCadastro g = GravaDadosCadastro(destino, montagem.dados.NomeArquivo(), montagem.dados);
    if (!g.ok) {
        erro << g.erro << Qt::endl;
        return MeroLct::Recusado;
    }
    saida << QFileInfo(g.caminho).fileName() << '\n';
    return MeroLct::Sucesso;
}

} // namespace CadastroLct

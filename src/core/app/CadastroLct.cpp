#include "core/app/CadastroLct.h"

#include "core/app/InfoCadastro.h"
#include "core/app/MeroLct.h"
#include "core/common/Mascaras.h"
#include "core/registration/CaracteresCadastro.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/DadosCadastro.h"
#include "core/registration/TelaCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ControlesCadastro;

namespace CadastroLct {

namespace {

// A description larger than this is no registration file's.
constexpr qint64 TamanhoMaximoJson = 64 * 1024 * 1024;

const QString TextoForaDoCodigo =
    QStringLiteral("O valor de %1 tem o caractere \"%2\", que o arquivo de cadastro não pode guardar.");

// The person at the screen: answers "yes, another folder" to the folder question; the
// outcome of each command tells what was refused.
class PessoaDoCadastro final : public Interacao {
public:
    void Mensagem(const QString& texto, const QString&, Icone) override { mensagens.append(texto); }
    Resposta Pergunta(const QString&, const QString&, Botoes, Icone) override { return Resposta::Sim; }
    QString EscolheArquivoAbrir(const PedidoArquivo&) override { return QString(); }
    QString EscolheArquivoSalvar(const PedidoArquivo&) override { return QString(); }
    bool AbreNavegador(const QString&) override { return false; }

    QStringList mensagens;
};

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
        const QString fora = CaracteresCadastro::PrimeiroForaDoCodigo(valor);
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

// Types the description into the screen, box by box, in the order the boxes' own rules
// need (a person type empties the state registration, a street type the street name).
// False, with `recusa` set, when the screen refuses something.
class Digitacao {
public:
    explicit Digitacao(TelaCadastro& tela) : m_tela(tela) {}

    QString recusa;

    bool Fornecedor(const QHash<CampoCadastro, QString>& f)
    {
        const auto v = [&](CampoCadastro c) { return f.value(c); };
        Texto(Txt_RazaoSocial, v(CampoCadastro::RazaoSocial));
        Texto(Txt_NomeFantasia, v(CampoCadastro::NomeFantasia));
        DadosCadastro flags;
        for (CampoCadastro c : {CampoCadastro::EmpresaEstrangeira, CampoCadastro::MicroEmpresa, CampoCadastro::CompanhiaAberta})
            flags.DefineFornecedor(c, v(c));
        m_tela.ClicaChk_EmpresaEstrangeira(flags.Marcado(CampoCadastro::EmpresaEstrangeira));
        Texto(Txt_DocEstrangeiro, v(CampoCadastro::DocEstrangeiro));
        const QString documento = v(CampoCadastro::CpfCnpjFornecedor);
        if (DocumentoEhCnpj(documento)) {
            m_tela.ClicaOpt_PessoaJuridica();
            Texto(Msk_CnpjFornecedor, Mascaras::TextoExibido(Mascaras::MascaraCnpj, documento));
            if (!Escolhe(Cmb_UfInsc, v(CampoCadastro::UfInscricao), CampoCadastro::UfInscricao)) return false;
            Texto(Txt_InscricaoEstadual, v(CampoCadastro::InscricaoEstadual));
        } else {
            m_tela.ClicaOpt_PessoaFisica();
            Texto(Msk_CpfFornecedor, Mascaras::TextoExibido(Mascaras::MascaraCpf, documento));
        }
        Texto(Txt_ObjSocial, v(CampoCadastro::ObjetoSocial));
        if (!Escolhe(Cmb_TipLgrFrn, v(CampoCadastro::TipoLogradouro), CampoCadastro::TipoLogradouro)) return false;
        Texto(Txt_DesLogradouroFrn, v(CampoCadastro::Logradouro));
        Texto(txt_NumeroEndFrn, v(CampoCadastro::NumeroEndereco));
        Texto(txt_ComplementoFrn, v(CampoCadastro::Complemento));
        Texto(Txt_BairroFrn, v(CampoCadastro::Bairro));
        Texto(Msk_CepEndFrn, Mascaras::TextoExibido(Mascaras::MascaraCep, v(CampoCadastro::Cep)));
        Texto(Txt_CidadeFrn, v(CampoCadastro::Cidade));
        if (!Escolhe(Cmb_UfFRN, v(CampoCadastro::Uf), CampoCadastro::Uf)) return false;
        Texto(txt_Fone1Frn, v(CampoCadastro::Fone1));
        Texto(txt_Fone2Frn, v(CampoCadastro::Fone2));
        Texto(Txt_FaxFrn, v(CampoCadastro::Fax));
        Texto(txt_ContatoFrn, v(CampoCadastro::Contato));
        Texto(Txt_EmailFrn, v(CampoCadastro::Email));
        Texto(Txt_HomePageFrn, v(CampoCadastro::HomePage));
        Texto(Txt_ObsFrn, v(CampoCadastro::Observacao));
        if (!Escolhe(Cmb_Registro, v(CampoCadastro::TipoRegistro), CampoCadastro::TipoRegistro)) return false;
        Texto(Txt_NumeroRegistro, v(CampoCadastro::NumeroRegistro));
        Texto(Msk_DataRegistro, Mascaras::TextoExibido(Mascaras::MascaraData, v(CampoCadastro::DataRegistro)));
        m_tela.ClicaChk_MicroEmpresa(flags.Marcado(CampoCadastro::MicroEmpresa));
        m_tela.ClicaChk_CompanhiaAberta(flags.Marcado(CampoCadastro::CompanhiaAberta));
        Texto(Txt_NumeroCVM, v(CampoCadastro::NumeroCVM));
        Texto(Msk_DataCVM, Mascaras::TextoExibido(Mascaras::MascaraData, v(CampoCadastro::DataCVM)));
        return true;
    }

    bool Atividade(const QString& atividade)
    {
        Texto(Txt_Atividade, atividade);
        return Aceito(m_tela.ClicaCmd_AddAtividade());
    }

    bool Socio(const QHash<CampoCadastro, QString>& s)
    {
        const auto v = [&](CampoCadastro c) { return s.value(c); };
        const QString doc = v(CampoCadastro::DocSocio);
        if (doc.startsWith(TextosCadastro::PrefixoCnpj)) {
            m_tela.ClicaOpt_PessoaJuridicaProp();
            Texto(Msk_CnpjProp, Mascaras::TextoExibido(Mascaras::MascaraCnpj, doc.mid(TextosCadastro::PrefixoCnpj.size())));
        } else {
            m_tela.ClicaOpt_PessoaFisicaProp();
            const QString cpf = doc.startsWith(TextosCadastro::PrefixoCpf) ? doc.mid(TextosCadastro::PrefixoCpf.size()) : doc;
            Texto(Msk_CpfProp, Mascaras::TextoExibido(Mascaras::MascaraCpf, cpf));
        }
        Texto(Txt_NomeProprietario, v(CampoCadastro::NomeSocio));
        Texto(Txt_NacionalidadePro, v(CampoCadastro::NacionalidadeSocio));
        Texto(Txt_RgProprietario, v(CampoCadastro::RgSocio));
        Texto(Txt_OrgExpProp, v(CampoCadastro::OrgExpSocio));
        if (!Escolhe(Cmb_EstadoCivil, v(CampoCadastro::EstadoCivilSocio), CampoCadastro::EstadoCivilSocio)) return false;
        if (!Escolhe(Cmb_TipoLogradouroProp, v(CampoCadastro::TipoLogradouroSocio), CampoCadastro::TipoLogradouroSocio))
            return false;
        Texto(Txt_LogradouroProprietario, v(CampoCadastro::LogradouroSocio));
        Texto(TxT_NroEndPrp, v(CampoCadastro::NumeroSocio));
        Texto(Txt_BairroProprietario, v(CampoCadastro::BairroSocio));
        Texto(Txt_CidadeSocio, v(CampoCadastro::CidadeSocio));
        if (!Escolhe(Cmb_UfProprietario, v(CampoCadastro::UfSocio), CampoCadastro::UfSocio)) return false;
        Texto(Txt_ComplementoPrp, v(CampoCadastro::ComplementoSocio));
        Texto(Msk_CepProprietario, Mascaras::TextoExibido(Mascaras::MascaraCep, v(CampoCadastro::CepSocio)));
        if (!Escolhe(Cmb_tipoParticipacao, v(CampoCadastro::TipoParticipacao), CampoCadastro::TipoParticipacao))
            return false;
        return Aceito(m_tela.ClicaCmd_InserePrp());
    }

private:
    void Texto(const QString& controle, const QString& texto) { m_tela.DefineTexto(controle, texto); }

    // A list box takes only an entry of its list, as a person can only pick one.
    bool Escolhe(const QString& controle, const QString& texto, CampoCadastro campo)
    {
        m_tela.EscolheLista(controle, texto);
        if (m_tela.Texto(controle) == texto) return true;
        recusa = QStringLiteral("O valor \"%1\" de %2 não está na lista da tela.").arg(texto, InfoCadastro::ChaveJson(campo));
        return false;
    }

    bool Aceito(const ResultadoComando& r)
    {
        if (r.Ok()) return true;
        recusa = r.mensagem;
        return false;
    }

    TelaCadastro& m_tela;
};

int Uso(QTextStream& erro, const QString& motivo)
{
    erro << "mero-lct: " << motivo << Qt::endl;
    erro << MeroLct::TextoUso();
    return MeroLct::ErroDeUso;
}

} // namespace

int Executa(const QStringList& argumentos, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma)
{
    QStringList posicionais;
    QString pasta;
    bool temPasta = false;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == QLatin1String("--pasta")) {
            if (temPasta) return Uso(erro, QStringLiteral("A opção --pasta foi dada mais de uma vez."));
            if (i + 1 >= argumentos.size()) return Uso(erro, QStringLiteral("A opção --pasta precisa de um valor."));
            pasta = argumentos[++i];
            temPasta = true;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            return Uso(erro, QStringLiteral("Opção desconhecida: %1").arg(a));
        } else {
            posicionais.append(a);
        }
    }
    if (posicionais.size() != 1) return Uso(erro, QStringLiteral("cadastro espera um arquivo JSON."));

    const QString json = posicionais[0];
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
    if (!d.erro.isEmpty()) return Uso(erro, d.erro);
    if (!d.recusa.isEmpty()) {
        erro << d.recusa << Qt::endl;
        return MeroLct::Recusado;
    }
    const QString destino = QDir(temPasta ? pasta : QDir::currentPath()).absolutePath();
    if (!QFileInfo(destino).isDir()) {
        erro << QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(destino)) << Qt::endl;
        return MeroLct::Recusado;
    }

    IdentificacaoFornecedor identificacao;
    PessoaDoCadastro pessoa;
    TelaCadastro tela(identificacao, pessoa, pastaPrograma);
    tela.DispensaIcone();
    // The file goes to `destino`: the screen's working folders are not made for it.
    tela.DispensaPastas();
    tela.Carrega();
    tela.Ativa();
    Digitacao digitacao(tela);
    bool aceito = digitacao.Fornecedor(d.fornecedor);
    for (qsizetype i = 0; aceito && i < d.atividades.size(); ++i) aceito = digitacao.Atividade(d.atividades[i]);
    for (qsizetype i = 0; aceito && i < d.proprietarios.size(); ++i) aceito = digitacao.Socio(d.proprietarios[i]);
    if (!aceito) {
        erro << digitacao.recusa << Qt::endl;
        return MeroLct::Recusado;
    }

    // "Gerar arquivo para enviar": yes, another folder; that folder in the panel; confirm.
    tela.ClicaCmd_GerarArq();
    tela.DefinePastaDiretorio(destino);
    const ResultadoComando r = tela.ClicaCmd_ConfirmarDiretorio();
    if (!r.Ok()) {
        erro << r.mensagem << Qt::endl;
        return MeroLct::Recusado;
    }
    saida << QFileInfo(r.arquivos.value(0)).fileName() << '\n';
    return MeroLct::Sucesso;
}

} // namespace CadastroLct

/*
 * Writes a supplier registration to a file of fixed-size records, reads it back and tells such
 * files from others. Writing turns the data into one record per index and hands each to the
 * writer. Reading goes through Le, whether from a path or a device: each record must pass the
 * marker and document checks before Reconstrucao merges it into the lists. Records must be merged
 * in file order, because an owner is recognised by a change from the record before. The two
 * recognition functions look only at the key and the markers, without a full read.
 */
#include "core/registration/ArquivoCadastro.h"

#include "core/registration/RegistroCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/exchange/GravadorArquivoItens.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/common/Mascaras.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

GravacaoCadastro Recusa(GravacaoCadastro g, const QString& erro)
{
    // Works on a copy that already holds the path, so a refusal still tells the caller which file
    // it was about.
    g.ok = false;
    g.erro = erro;
    return g;
}

// A document as its masked box shows it: as long as the mask, every place holding what the
// place takes and every literal where the mask has it.
bool CabeNaMascara(QStringView texto, QStringView mascara)
{
    // Equal lengths come first, since the loop uses one index for both texts.
    if (texto.size() != mascara.size()) return false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (Mascaras::EhLugar(mascara[i]) ? Mascaras::NoLugar(mascara[i], texto[i]).isNull() : texto[i] != mascara[i])
            return false;
    }
    return true;
}

// The supplier's and the owner's documents are blank or whole in their masks. Any other
// text would be spread over the box's places and show another, valid-looking document
// ("12345678901234" becomes the CPF 123.456.789-01), which the next generation would store.
bool DocumentosCabem(const RegistroCadastro& r)
{
    const QString fornecedor = r.Texto(CampoCadastro::CpfCnpjFornecedor);
    if (!fornecedor.isEmpty() &&
        !CabeNaMascara(fornecedor, DocumentoEhCnpj(fornecedor) ? Mascaras::MascaraCnpj : Mascaras::MascaraCpf))
        return false;
    const QString socio = r.Texto(CampoCadastro::DocSocio);
    if (socio.isEmpty()) return true;
    // The owner's document carries a prefix naming its kind, which is cut off before the mask is
    // compared; a text with neither prefix is refused.
    if (socio.startsWith(TextosCadastro::PrefixoCnpj))
        return CabeNaMascara(QStringView(socio).sliced(TextosCadastro::PrefixoCnpj.size()), Mascaras::MascaraCnpj);
    if (socio.startsWith(TextosCadastro::PrefixoCpf))
        return CabeNaMascara(QStringView(socio).sliced(TextosCadastro::PrefixoCpf.size()), Mascaras::MascaraCpf);
    return false;
}

// The rebuild of the lists, record after record, exactly as the screen does it.
class Reconstrucao {
public:
    explicit Reconstrucao(DadosCadastro& dados) : m_dados(dados) {}

    void Carrega(const RegistroCadastro& r)
    {
        // Relies on the order of CampoCadastro: the supplier's fields lie between these two, and
        // ParteFornecedor skips what does not belong. Each record overwrites them, so the last one
        // read prevails.
        for (int i = int(CampoCadastro::RazaoSocial); i <= int(CampoCadastro::DataCVM); ++i) {
            const auto c = CampoCadastro(i);
            if (ParteFornecedor(c)) m_dados.DefineFornecedor(c, r.Texto(c));
        }
        m_dados.pessoaJuridica = DocumentoEhCnpj(m_dados.Fornecedor(CampoCadastro::CpfCnpjFornecedor));

        const QByteArrayView doc = r.BytesAparados(CampoCadastro::DocSocio);
        const QByteArrayView tipo = r.BytesAparados(CampoCadastro::TipoParticipacao);
        // A new document or participation type starts a new owner and empties the activities, so
        // the list ends with those of the last group only. Records (A, x), (A, y), (B, x) give
        // owners A and B and the single activity x. Only neighbours are compared: A, B, A gives A
        // twice.
        if (!m_temGrupo || doc != QByteArrayView(m_doc) || tipo != QByteArrayView(m_tipo)) {
            m_temGrupo = true;
            m_doc = doc.toByteArray();
            m_tipo = tipo.toByteArray();
            m_dados.atividades.clear();
            const auto cheio = [&](CampoCadastro c) { return !r.BytesAparados(c).isEmpty(); };
            // An owner lacking one of these five fields is not listed, though its record has
            // already started a new group and its activity is still added.
            if (cheio(CampoCadastro::NomeSocio) && cheio(CampoCadastro::DocSocio) &&
                cheio(CampoCadastro::NacionalidadeSocio) && cheio(CampoCadastro::BairroSocio) &&
                cheio(CampoCadastro::CidadeSocio)) {
                DadosSocio socio;
                for (int i = int(CampoCadastro::DocSocio); i <= int(CampoCadastro::TipoParticipacao); ++i)
                    socio.Define(CampoCadastro(i), r.Texto(CampoCadastro(i)));
                m_dados.proprietarios.append(socio);
            }
        }
        m_dados.atividades.append(r.Texto(CampoCadastro::Atividade));
    }

private:
    DadosCadastro& m_dados;
    bool m_temGrupo = false;
    QByteArray m_doc;
    QByteArray m_tipo;
};

// `aberto` is the answer of whichever Abre the caller used. On a fault the result keeps what was
// merged before it: if record 3 is bad, registrosLidos is 2 and `dados` holds the first two.
LeituraCadastro Le(LeitorArquivoItens& leitor, bool aberto)
{
    LeituraCadastro l;
    if (!aberto) {
        l.erro = leitor.Erro();
        return l;
    }
    l.registros = leitor.TotRegistros();
    Reconstrucao reconstrucao(l.dados);
    RegistroCadastro r;
    for (qint64 n = 1; n <= l.registros; ++n) {
        // Records count from 1. An empty view is a reading failure, explained by the reader; a
        // record that reads but breaks the rules is Invalido, with no error text.
        const QByteArrayView v = leitor.Vista(n);
        if (v.isEmpty()) {
            l.desfecho = LeituraCadastro::Desfecho::Falhou;
            l.erro = leitor.Erro();
            return l;
        }
        r.DefineDados(v);
        // Checked before the merge, so a refused record leaves nothing in the lists.
        if (!r.MarcadorValido() || !DocumentosCabem(r)) {
            l.desfecho = LeituraCadastro::Desfecho::Invalido;
            return l;
        }
        reconstrucao.Carrega(r);
        l.registrosLidos = n;
    }
    l.desfecho = LeituraCadastro::Desfecho::Lido;
    return l;
}

// The key fills 20 bytes: '1', 11 digits and 8 spaces, or '2', 14 digits or capital letters and 5
// spaces.
bool ChaveComFormato(QByteArrayView chave)
{
    // Needed before any indexing below; a shorter file yields fewer bytes.
    if (chave.size() < 20) return false;
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    const auto alfanumerico = [&](char c) { return digito(c) || (c >= 'A' && c <= 'Z'); };
    qsizetype caracteres = 0;
    if (chave[0] == '1') caracteres = 11;
    else if (chave[0] == '2') caracteres = 14;
    else return false;
    for (qsizetype i = 1; i <= caracteres; ++i)
        if (!(chave[0] == '1' ? digito(chave[i]) : alfanumerico(chave[i]))) return false;
    for (qsizetype i = caracteres + 1; i < 20; ++i)
        if (chave[i] != ' ') return false;
    return true;
}

} // namespace

GravacaoCadastro GravaDadosCadastro(const QString& pasta, const QString& nomeArquivo, const DadosCadastro& dados)
{
    GravacaoCadastro g;
    g.caminho = QDir(pasta).filePath(nomeArquivo);
    // isSymLink is asked separately because exists() follows the link and answers false when its
    // target is missing. A path where nothing exists yet is accepted.
    const QFileInfo alvo(g.caminho);
    // A symbolic link would have its target overwritten, a device or a pipe replaced.
    if (alvo.isSymLink() || (alvo.exists() && !alvo.isFile()))
        return Recusa(g, TextosCadastro::DestinoNaoComum.arg(QDir::toNativeSeparators(g.caminho)));
    // Counted before the writer starts, so data without records is refused with the destination
    // untouched.
    const qsizetype total = dados.QuantidadeRegistros();
    if (total == 0) return Recusa(g, TextosCadastro::SemAtividade);

    GravadorArquivoItens gravador;
    if (!gravador.Comeca(g.caminho, DescricaoCadastro)) return Recusa(g, gravador.Erro());
    RegistroCadastro r;
    for (qsizetype i = 0; i < total; ++i) {
        // The same record object is refilled for each index and its bytes handed over before the
        // next round.
        dados.MontaRegistro(i, r);
        if (!gravador.Acrescenta(r.Dados())) return Recusa(g, gravador.Erro());
    }
    // The result is good only after Conclui succeeds; accepting every record is not enough.
    if (!gravador.Conclui()) return Recusa(g, gravador.Erro());
    g.ok = true;
    return g;
}

LeituraCadastro LeDadosCadastro(const QString& caminho)
{
    LeitorArquivoItens leitor;
    const bool aberto = leitor.Abre(caminho, DescricaoCadastro);
    return Le(leitor, aberto);
}

LeituraCadastro LeDadosCadastro(QIODevice& dispositivo)
{
    LeitorArquivoItens leitor;
    const bool aberto = leitor.Abre(&dispositivo, DescricaoCadastro);
    return Le(leitor, aberto);
}

bool EhArquivoCadastro(const QString& caminho)
{
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    const qint64 tamanho = f.size();
    // Moves the file position, so the key must be read before the first call. A position past the
    // end counts as no marker.
    const auto marcadorEm = [&](qint64 posicao) {
        char c = 0;
        return posicao < tamanho && f.seek(posicao) && f.getChar(&c) && c == '#';
    };
    const QByteArray chave = f.read(20);
    // With a valid key, the marker in its own place settles it. Without that marker the file still
    // counts as a registration, unless a '#' stands where either item layout keeps its own.
    if (ChaveComFormato(chave))
        return marcadorEm(DescricaoCadastro.posicaoMarcador) ||
               (!marcadorEm(DescricaoDe(LayoutItem::Atual).posicaoMarcador) &&
                !marcadorEm(DescricaoDe(LayoutItem::Antigo).posicaoMarcador));
    // Without a valid key the evidence must be complete: a whole number of records, each with its
    // marker.
    if (tamanho == 0 || tamanho % TamRegistroCadastro != 0) return false;
    for (qint64 fim = DescricaoCadastro.posicaoMarcador; fim < tamanho; fim += TamRegistroCadastro)
        if (!marcadorEm(fim)) return false;
    return true;
}

bool ComecaComChaveDeCadastro(const QString& caminho)
{
    // Looks at the key alone, so a file with damaged markers or a cut-off record still answers
    // true.
    QFile f(caminho);
    return QFileInfo(caminho).isFile() && f.open(QIODevice::ReadOnly) && ChaveComFormato(f.read(20));
}

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// A pull reader over the XML parts of a workbook, fed a piece at a time. It does what
// reading a sheet needs and no more, without making text of what it skips: element and
// attribute names are views into the bytes read, compared by their local name (what follows
// a prefix); an attribute's value is made text only when asked for; character data becomes
// text once, in a buffer kept from token to token.
//
// It is a well-formedness checker all the same, so a damaged part is refused as a whole:
// tags nested and closed in order, one root element, attributes quoted in either quote and
// not repeated, every prefix declared, the five named entities and character references
// (to characters XML allows) and no other, no DTD (where entity bombs live), valid UTF-8
// (or the encoding the declaration or a UTF-16 mark names, turned into UTF-8 as it comes)
// without the control characters XML forbids. Comments and processing instructions are
// skipped, CDATA sections are character data, line ends are read as "\n" as XML says.
class VarredorXml final {
public:
    enum class Token { Inicio, Fim, Texto, FimDocumento, FaltamDados, Erro };

    // The bytes of the part, in order; then FimDosDados once they are all given.
    void Acrescenta(QByteArrayView dados);
    void FimDosDados();

    // FaltamDados: give more bytes (or end them) and ask again. After FimDocumento or Erro
    // it keeps answering the same.
    Token Proximo();

    // The current element's local name (Inicio, Fim), a view valid until the next token.
    QByteArrayView Nome() const { return m_nome; }
    // The character data of a Texto token; a long run may come in several tokens.
    QStringView Texto() const { return m_texto; }
    // An attribute of the element just started, by local name (the first one of that name),
    // its references resolved, as UTF-8; `tem` says whether it was there at all. With
    // `comPrefixo`, only an attribute in a namespace is taken (r:id, not id).
    QByteArrayView Atributo(QByteArrayView local, bool* tem = nullptr, bool comPrefixo = false) const;
    QString AtributoTexto(QByteArrayView local) const { return QString::fromUtf8(Atributo(local)); }

    // Names are short: compared in place, not through a call to memcmp.
    static bool Igual(QByteArrayView a, QByteArrayView b)
    {
        if (a.size() != b.size()) return false;
        for (qsizetype k = 0; k < a.size(); ++k)
            if (a[k] != b[k]) return false;
        return true;
    }

    // The line (from 1) of where reading is, for a fault's message.
    qint64 Linha() const;

private:
    struct Atrib {
        qsizetype nome, tamNome;     // the local name
        qsizetype valor, tamValor;   // the value, once resolved in place
        qsizetype qualificado, tamQualificado;
        bool prefixo;
    };
    struct Prefixo {
        std::string nome;
        int profundidade;
    };

    Token Falha();
    std::optional<Token> Incompleto();
    bool PrimeirosBytes();
    void Valida(bool fim);
    void Compacta();
    std::optional<Token> TextoSolto();
    std::optional<Token> Marcacao();
    std::optional<Token> InicioElemento();
    std::optional<Token> FimElemento();
    Token FechaTopo(QByteArrayView nome);
    bool DecodificaTexto(const char* p, qsizetype n, bool cdata);
    bool ResolveValor(Atrib& a);
    bool PrefixoDeclarado(QByteArrayView prefixo) const;
    bool Repetido(const char* b) const;
    void Declara(QByteArrayView prefixo, int profundidade);

    QByteArray m_buf;
    qsizetype m_pos = 0;
    qsizetype m_validado = 0;  // bytes from the start of m_buf checked as UTF-8
    qint64 m_linhasDescartadas = 0;
    bool m_fimDados = false;
    qsizetype m_espera = 0;     // bytes of the pending token to hold before it is tried again
    bool m_inicioVisto = false; // the mark and declaration were looked at
    bool m_algoLido = false;    // anything before: the declaration may only come first
    bool m_converte = false;
    QStringDecoder m_decodificador;
    QByteArray m_pendente;      // the start of the part, until the declaration can be read

    std::string m_pilha;        // qualified names of the open elements, one after another
    std::vector<qsizetype> m_inicios;
    std::vector<Prefixo> m_prefixos;
    std::unordered_map<std::string, int> m_emEscopo;
    mutable size_t m_ultimo = 0;
    bool m_raizVista = false;
    bool m_raizFechada = false;
    bool m_fimPendente = false; // an empty element's end is the next token
    bool m_erro = false;
    bool m_acabou = false;

    QByteArrayView m_nome;
    QString m_texto;
    std::vector<Atrib> m_atributos;
};

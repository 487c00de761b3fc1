/*
 * Keeps one record as a flat byte buffer and reaches its fields in place: PosicaoCadastro turns a
 * field into an offset and a width, and reading, trimming and writing go through that pair.
 */
#include "core/registration/RegistroCadastro.h"

#include "core/common/CodigoPagina.h"
#include "core/exchange/RegistroItem.h"

#include <cstring>

RegistroCadastro::RegistroCadastro()
    : m_bytes(TamRegistroCadastro, ' ')
{
}

QByteArrayView RegistroCadastro::Bytes(CampoCadastro campo) const
{
    // The result is a view into m_bytes, not a copy: a later Define, DefineDados or Limpa changes
    // what it shows.
    const PosicaoCampo p = PosicaoCadastro(campo);
    return QByteArrayView(m_bytes.constData() + p.inicio, p.largura);
}

QByteArrayView RegistroCadastro::BytesAparados(CampoCadastro campo) const
{
    return AparaBrancos(Bytes(campo));
}

QString RegistroCadastro::Texto(CampoCadastro campo) const
{
    return CodigoPagina::Decodifica(BytesAparados(campo));
}

void RegistroCadastro::Define(CampoCadastro campo, QStringView texto)
{
    const PosicaoCampo p = PosicaoCadastro(campo);
    // A field without width takes no bytes, so its text is dropped silently.
    if (p.largura == 0) return;
    CodigoPagina::CodificaEm(texto, m_bytes.data() + p.inicio, p.largura);
}

bool RegistroCadastro::MarcadorValido() const
{
    return BytesAparados(CampoCadastro::Marcador) == QByteArrayView("#");
}

void RegistroCadastro::DefineDados(QByteArrayView bytes)
{
    CopiaRegistro(m_bytes, bytes);
}

void RegistroCadastro::Limpa()
{
    m_bytes.fill(' ');
}

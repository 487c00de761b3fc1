#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Lets GoogleTest show Qt texts as text in failure messages instead of their bytes.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

inline void PrintTo(const QStringList& lista, std::ostream* saida)
{
    *saida << '{';
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (i) *saida << ", ";
        PrintTo(lista[i], saida);
    }
    *saida << '}';
}

#pragma once
// The check of a JSON answer read from outside: the parser takes "\u0000" and the other escaped
// control characters into a text, where a NUL would cut the value when it is bound or written.
// Works on nlohmann's json and ordered_json alike.
#include <QString>

#include <string>

#include "platform/rtl/EntradaExterna.h"

namespace platform::net {

// Empty when every member name and text of the answer is admissible; otherwise the reason,
// naming the member by its path ("_dados._sucesso[0].idintegracao"). An answer nested deeper than
// any service's is refused too, rather than walked at the risk of the stack.
template <class J>
QString MotivoJsonRecusado(const J& valor, const QString& caminho = QStringLiteral("(raiz)"), int nivel = 0) {
    if (nivel > 100) return QStringLiteral("o conteúdo tem níveis aninhados demais (em %1)").arg(caminho);
    if (valor.is_string()) {
        return rtl::MotivoCaractereRecusado(QString::fromStdString(valor.template get<std::string>()),
                                            rtl::TipoCampoExterno::Texto, caminho);
    }
    if (valor.is_object()) {
        for (auto it = valor.begin(); it != valor.end(); ++it) {
            const QString nome = QString::fromStdString(it.key());
            const QString filho = caminho == QLatin1String("(raiz)") ? nome : caminho + u'.' + nome;
            // A refused name is not quoted back: it is what holds the character.
            if (const qsizetype i = rtl::CaractereRecusado(nome, rtl::TipoCampoExterno::Linha); i >= 0)
                return QStringLiteral("o nome de um membro de %1 contém o caractere %2, que ele não admite")
                    .arg(caminho, rtl::DescreveCaractere(nome[i]));
            const QString m = MotivoJsonRecusado(*it, filho, nivel + 1);
            if (!m.isEmpty()) return m;
        }
    } else if (valor.is_array()) {
        int i = 0;
        for (const auto& item : valor) {
            const QString m = MotivoJsonRecusado(item, QStringLiteral("%1[%2]").arg(caminho).arg(i++), nivel + 1);
            if (!m.isEmpty()) return m;
        }
    }
    return {};
}

}  // namespace platform::net

#include "loads/U_Faturamento_Detalhe_Romaneio_Pesos.h"

#include <cmath>

#include "platform/rtl/EntradaExterna.h"
#include "platform/rtl/Errors.h"

// The reading of the box files, apart from the import so that it can be fuzzed on its own.
namespace loads {

namespace {

// 1-based positions, trimmed.
QString corta(const QString& linha, int posicao, int largura) { return linha.mid(posicao - 1, largura).trimmed(); }

[[noreturn]] void falha(const QString& arquivo, int linha, const QString& motivo) {
    throw rtl::Exception(MensagemLinhaPesos(arquivo, linha, motivo));
}

// A number with "," as decimal and "." as thousands separator, in the database's notation.
QString numero(const QString& campo, const QString& nome, const QString& arquivo, int linha) {
    QString t = campo;
    t.remove(u'.');
    t.replace(u',', u'.');
    // Digits and one decimal point only: no sign (a weight is never negative), no exponent,
    // no "inf" or "nan", which the number reader would take.
    int pontos = 0, digitos = 0;
    for (QChar ch : t) {
        if (ch == u'.') ++pontos;
        else if (ch >= u'0' && ch <= u'9') ++digitos;
        else pontos = 2;
    }
    if (digitos == 0 || pontos > 1) falha(arquivo, linha, QStringLiteral("%1 inválido (\"%2\")").arg(nome, campo));
    return t;
}

// A field of digits only (no sign, no blank inside, no NUL): refused otherwise, naming it.
const QString& digitos(const QString& campo, const QString& nome, const QString& arquivo, int linha) {
    const QString motivo = rtl::MotivoCaractereRecusado(campo, rtl::TipoCampoExterno::Digitos, nome);
    if (!motivo.isEmpty()) falha(arquivo, linha, motivo);
    return campo;
}

int inteiro(const QString& campo, const QString& nome, const QString& arquivo, int linha) {
    digitos(campo, nome, arquivo, linha);
    bool ok = false;
    const int v = campo.toInt(&ok);
    if (!ok) falha(arquivo, linha, QStringLiteral("%1 inválido (\"%2\")").arg(nome, campo));
    return v;
}

}  // namespace

QString MensagemLinhaPesos(const QString& arquivo, int linha, const QString& motivo) {
    return QStringLiteral("Arquivo: (%1) linha %2: %3. Nenhum peso foi importado.").arg(arquivo).arg(linha).arg(motivo);
}

CaixaPesada LeCaixaPesada(const QString& t, const QString& arquivo, int linha) {
    // A fixed-width record of digits, commas and blanks: a NUL or another control character
    // anywhere is refused, whichever field it falls in.
    if (const qsizetype p = rtl::CaractereRecusado(t, rtl::TipoCampoExterno::Linha) + 1; p > 0) {
        static const struct { int posicao, largura; const char* nome; } campos[] = {
            {1, 6, "pedido"}, {8, 8, "caixa"}, {17, 3, "caixa"}, {29, 4, "produto"}, {39, 8, "peso"},
            {48, 7, "peso da embalagem"}, {56, 3, "quantidade"}, {63, 4, "ano"}, {67, 2, "mês"}, {69, 2, "dia"},
            {72, 2, "hora"}, {74, 2, "minuto"}};
        for (const auto& f : campos)
            if (p >= f.posicao && p < f.posicao + f.largura)
                falha(arquivo, linha, QStringLiteral("o campo %1 contém o caractere %2, que ele não admite")
                                          .arg(QString::fromUtf8(f.nome), rtl::DescreveCaractere(t[p - 1])));
        falha(arquivo, linha, QStringLiteral("a coluna %1 contém o caractere %2, que a linha não admite")
                                  .arg(p)
                                  .arg(rtl::DescreveCaractere(t[p - 1])));
    }
    CaixaPesada c;
    c.linha = linha;
    c.pedido = corta(t, 1, 6);
    inteiro(c.pedido, QStringLiteral("pedido"), arquivo, linha);
    const QString caixa1 = digitos(corta(t, 8, 8), QStringLiteral("caixa"), arquivo, linha),
                  caixa2 = digitos(corta(t, 17, 3), QStringLiteral("caixa"), arquivo, linha);
    c.produto = corta(t, 29, 4);
    const int produto = inteiro(c.produto, QStringLiteral("produto"), arquivo, linha);
    const QString pesoCampo = corta(t, 39, 8);
    c.peso = numero(pesoCampo, QStringLiteral("peso"), arquivo, linha);
    c.pesoEmbalagem = numero(corta(t, 48, 7), QStringLiteral("peso da embalagem"), arquivo, linha);
    c.quantidade = numero(corta(t, 56, 3), QStringLiteral("quantidade"), arquivo, linha);
    const QString ano = corta(t, 63, 4), mes = corta(t, 67, 2), dia = corta(t, 69, 2);
    const QDate data(inteiro(ano, QStringLiteral("ano"), arquivo, linha), inteiro(mes, QStringLiteral("mês"), arquivo, linha),
                     inteiro(dia, QStringLiteral("dia"), arquivo, linha));
    const QTime hora(inteiro(corta(t, 72, 2), QStringLiteral("hora"), arquivo, linha),
                     inteiro(corta(t, 74, 2), QStringLiteral("minuto"), arquivo, linha), 0);
    if (!data.isValid() || !hora.isValid()) falha(arquivo, linha, QStringLiteral("data de produção inexistente"));
    c.producao = QDateTime(data, hora);
    if (caixa1 != QLatin1String("00000000")) {
        c.numeroCaixa = caixa1 + caixa2;
    } else {
        // Grams with seven digits; the box number keeps the first six.
        const long long gramas = std::llround(c.peso.toDouble() * 1000);
        c.numeroCaixa = QStringLiteral("9") + QStringLiteral("%1").arg(produto, 4, 10, QLatin1Char('0')) +
                        QStringLiteral("%1").arg(gramas, 7, 10, QLatin1Char('0')).left(6);
    }
    c.idLote = c.numeroCaixa + QStringLiteral("000000000") + c.produto + pesoCampo.mid(0, 4) + pesoCampo.mid(5, 3) +
               QStringLiteral("0") + ano.right(2) + mes + dia;
    return c;
}

std::vector<CaixaPesada> LeArquivoPesos(const QByteArray& conteudo, const QString& arquivo) {
    std::vector<CaixaPesada> caixas;
    const QList<QByteArray> linhas = conteudo.split('\n');
    for (int i = 0; i < linhas.size(); ++i) {
        QString t = QString::fromLatin1(linhas[i]);
        if (t.endsWith(u'\r')) t.chop(1);
        if (t.trimmed().isEmpty()) continue;
        caixas.push_back(LeCaixaPesada(t, arquivo, i + 1));
    }
    return caixas;
}

}  // namespace loads

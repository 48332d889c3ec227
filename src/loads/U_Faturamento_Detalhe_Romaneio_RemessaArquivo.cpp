/*
 * Turns the bytes of a return file into records, or throws and returns none. The layout is first
 * reduced to a list of cuts; each line is then split off, checked for length and control
 * characters, cut and converted, starting from a copy of the record before it. Numbers remain text
 * throughout, so no floating-point rounding touches them. A bad field raises through arqFalha,
 * which ends the whole reading.
 */
#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArquivo.h"

#include <QRegularExpression>

#include "platform/rtl/EntradaExterna.h"
#include "platform/rtl/Errors.h"

// The reading of the return file, apart from the import so that it can be fuzzed on its own.
namespace loads {

namespace {

// The reason is inserted last, so a percent sign in text quoted from the file is not taken for a
// placeholder.
[[noreturn]] void arqFalha(int linha, const QString& motivo) {
    throw rtl::Exception(QStringLiteral("Arquivo de Retorno, linha %1: %2. Nenhuma linha foi importada.").arg(linha).arg(motivo));
}

QString arqCurto(const QString& t) { return t.size() > 30 ? t.left(30) + QStringLiteral("...") : t; }

// A whole number as its shortest text ("000123" is "123").
QString arqInteiro(const QString& campo, const QString& nome, int linha) {
    // One to 18 digits, which fits a 64-bit integer. A blank field arrives here as empty text and
    // is refused.
    static const QRegularExpression re(QStringLiteral("^\\d{1,18}$"));
    if (!re.match(campo).hasMatch()) arqFalha(linha, QStringLiteral("%1 inválido (\"%2\")").arg(nome, arqCurto(campo)));
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    int i = 0;
    while (i < campo.size() - 1 && campo[i] == u'0') ++i;
    return campo.mid(i);
}

// A number with the point as decimal separator; 0 when the field is blank (or a lone sign or
// point). A field with anything else in it is refused rather than read as 0, and one too large
// for the database's quantities rather than cut.
QString arqNumero(const QString& campo, const QString& nome, int linha) {
    // Groups are sign, whole digits and decimals: "-12.50" gives "-", "12" and "50". "1,5" and
    // "1.2.3" do not match and are refused.
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = re.match(campo);
    if (!m.hasMatch()) arqFalha(linha, QStringLiteral("%1 não é um número (\"%2\")").arg(nome, arqCurto(campo)));
    if (m.captured(2).isEmpty() && m.captured(3).isEmpty()) return QStringLiteral("0");
    QString inteiros = m.captured(2);
    int i = 0;
    while (i < inteiros.size() - 1 && inteiros[i] == u'0') ++i;
    inteiros = inteiros.mid(i);
    // Reached by a field such as ".5", which becomes "0.5".
    if (inteiros.isEmpty()) inteiros = QStringLiteral("0");
    // Counted without leading zeros: "0000000000001234" passes as "1234", while 13 significant
    // digits are refused.
    if (inteiros.size() > 12) arqFalha(linha, QStringLiteral("%1 fora do limite (\"%2\")").arg(nome, arqCurto(campo)));
    QString t = (m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString()) + inteiros;
    // Decimals past the sixth are dropped, not rounded: "-007.12345678" becomes "-7.123456". "5."
    // becomes "5".
    const QString decimais = m.captured(3).left(6);
    if (!decimais.isEmpty()) t += u'.' + decimais;
    return t;
}

}  // namespace

std::vector<LinhaRemessa> LeArquivoRemessa(const QByteArray& conteudo, const std::vector<CampoLayoutRemessa>& layout) {
    if (conteudo.size() > kTamanhoMaximoArquivoRemessa)
        throw rtl::Exception(QStringLiteral("O Arquivo de Retorno tem mais de %1 MB. Nenhuma linha foi importada.")
                                 .arg(kTamanhoMaximoArquivoRemessa / (1024 * 1024)));
    // The values index nomes, so both lists must keep the same order. Nenhum has to stay last: it
    // is the number of names as well as the mark for an unknown one.
    enum Campo { Pedido, Produto, Quantidade, Peso, Barras, Unidade, Carga, Entrega, Nenhum };
    static const char* const nomes[] = {"SEQUENCIAL_PEDIDO", "CODIGO_PRODUTO", "QUANTIDADE", "PESO",
                                        "CODIGO_BARRA", "UNIDADE", "CARGA", "LINHA_ENTREGA"};
    struct Corte {
        Campo campo;
        int posicao, tamanho;
    };
    std::vector<Corte> cortes;
    for (const CampoLayoutRemessa& c : layout) {
        Campo k = Nenhum;
        for (int i = 0; i < Nenhum; ++i)
            if (c.nome.trimmed().compare(QLatin1String(nomes[i]), Qt::CaseInsensitive) == 0) k = Campo(i);
        // Entries with an unknown name, a position below 1 or no width are left out. If a field
        // appears twice, both cuts stay and the later one wins.
        if (k != Nenhum && c.posicao >= 1 && c.tamanho > 0) cortes.push_back({k, c.posicao, c.tamanho});
    }

    std::vector<LinhaRemessa> linhas;
    LinhaRemessa anterior;
    int numero_ = 0;
    qsizetype inicio = 0;
    while (inicio < conteudo.size()) {
        qsizetype fim = conteudo.indexOf('\n', inicio);
        // The last line may lack its line break; inicio then moves past the end and the loop
        // stops.
        if (fim < 0) fim = conteudo.size();
        QByteArray bruto = conteudo.mid(inicio, fim - inicio);
        inicio = fim + 1;
        ++numero_;
        if (bruto.endsWith('\r')) bruto.chop(1);
        if (bruto.trimmed().isEmpty()) continue;
        // Compares the line's number in the file, so blank lines before it count towards the
        // limit.
        if (numero_ > kLinhasMaximasArquivoRemessa)
            throw rtl::Exception(QStringLiteral("O Arquivo de Retorno tem mais de %1 linhas. Nenhuma linha foi importada.")
                                     .arg(kLinhasMaximasArquivoRemessa));
        if (bruto.size() > kTamanhoMaximoLinhaRemessa)
            arqFalha(numero_, QStringLiteral("a linha tem mais de %1 caracteres").arg(kTamanhoMaximoLinhaRemessa));
        // The warehouses' programs write their files in the Windows code page.
        const QString texto = QString::fromLatin1(bruto);
        // A NUL or another control character is refused, naming the field it falls in.
        if (const qsizetype p = rtl::CaractereRecusado(texto, rtl::TipoCampoExterno::Linha); p >= 0) {
            // p counts from 0 and posicao from 1: a field at 11 with width 5 covers p from 10 to
            // 14. Outside all the cuts the message names just the line.
            QString onde = QStringLiteral("na linha");
            for (const Corte& c : cortes)
                if (p >= c.posicao - 1 && p < c.posicao - 1 + c.tamanho) onde = QStringLiteral("no campo ") + QLatin1String(nomes[c.campo]);
            arqFalha(numero_, QStringLiteral("caractere de controle %1 %2").arg(rtl::DescreveCaractere(texto[p]), onde));
        }
        // Each cut overwrites its field on each line, so only fields absent from the layout carry
        // over; a blank bar code comes out empty, not as the previous one.
        LinhaRemessa l = anterior;
        l.linha = numero_;
        l.caracteres = int(texto.size());
        for (const Corte& c : cortes) {
            // A short line gives what it has: position 41 with width 10 on a line of 45 characters
            // yields the last five. Past the end the text is empty, which is 0 for a quantity but
            // refused for an order.
            const QString v = texto.mid(c.posicao - 1, c.tamanho).trimmed();
            switch (c.campo) {
            case Pedido: l.sequencialPedido = arqInteiro(v, QStringLiteral("Pedido"), numero_); break;
            case Produto: l.codigoProduto = arqInteiro(v, QStringLiteral("Código do Produto"), numero_); break;
            case Quantidade: l.quantidade = arqNumero(v, QStringLiteral("Quantidade"), numero_); break;
            case Peso: l.peso = arqNumero(v, QStringLiteral("Peso"), numero_); break;
            case Barras: l.codigoBarras = v; break;
            case Unidade: l.unidade = v; break;
            case Carga: l.carga = v; break;
            case Entrega: l.linhaEntrega = v; break;
            case Nenhum: break;
            }
        }
        linhas.push_back(l);
        anterior = l;
    }
    return linhas;
}

}  // namespace loads

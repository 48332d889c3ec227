#include "printing/CamposImpressao.h"

#include <QRegularExpression>
#include <QStringList>

#include "frame/Rotinas.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "printing/MotorNotaSaida.h"

namespace printing {

QString TextoDaColuna(platform::db::Field* f, const QString& mascara) {
    if (!f) return QString();
    if (!mascara.isEmpty()) return rtl::FormatFloat(mascara, f->IsNull() ? rtl::Decimal(0) : f->AsDecimal());
    if (f->IsNull()) return QString();
    const QVariant v = f->Value();
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return rtl::DateToStr(f->AsDate());
    return f->AsString();
}

QString AlinhaCampo(const QString& t, const Campo& c) {
    switch (c.alinhamento) {
        case Alinhamento::Nenhum: return t;
        case Alinhamento::RetRec: return t.size() < c.largura ? t.rightJustified(c.largura, QLatin1Char(' ')) : t;
        case Alinhamento::Direita: return Rotinas::AlinhaDireita(t, c.largura);
        case Alinhamento::Esquerda: return Rotinas::AlinhaEsquerda(t, c.largura);
        case Alinhamento::PreencheDireita: return PreencheEspacosQuelmar(t, c.largura);
    }
    return t;
}

QString AcabaCampo(QString t, const Campo& c) {
    if (c.corteTamanho > 0) t = rtl::Copy(t, c.corteInicio > 0 ? c.corteInicio : 1, c.corteTamanho);
    t = AlinhaCampo(t, c);
    return t.isEmpty() ? t : c.prefixo + t;
}

QStringList Pedacos(const QString& texto, int tamanho, int maximo) {
    QStringList r;
    if (tamanho <= 0) return r;
    for (int i = 0; i * tamanho < texto.size() && (maximo == 0 || i < maximo); ++i) {
        const QString p = texto.mid(i * tamanho, tamanho);
        if (!p.isEmpty()) r << p;
    }
    return r;
}

QString ComEtiqueta(const QString& sql, const QString& etiqueta) {
    if (etiqueta.isEmpty()) return sql;
    static const QRegularExpression primeira(QStringLiteral("^(\\s*[A-Za-z]+)"));
    const auto m = primeira.match(sql);
    if (!m.hasMatch()) return sql;
    return m.captured(1) + QLatin1Char(' ') + etiqueta + sql.mid(m.capturedEnd(1));
}

const char kDeclaracaoEmbalagem[] =
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
    "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
    "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:";

}  // namespace printing

// The company's print parameters of a run, the transport-service statement of a company that
// prints the freight under a base percentage, and the lines after the additional observations.
#include <QSettings>

#include "frame/Rotinas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Format.h"
#include "printing/MotorNotaSaida_SQL.h"
#include "printing/standalone/MotorNotaAvulsa.h"
#include "printing/standalone/MotorNotaAvulsa_SQL.h"

namespace printing {

using platform::db::Query;
using platform::db::Sql;

namespace {

// Reads as 0 when the query is at its end, lacks the column or holds a null, so callers can
// calculate without checks of their own.
rtl::Decimal decimalWeskal(Query& q, const char* coluna) {
    platform::db::Field* f = q.Eof() ? nullptr : q.FindField(QLatin1String(coluna));
    return f && !f->IsNull() ? f->AsDecimal() : rtl::Decimal(0);
}

QString moedaDoServico(const rtl::Decimal& v) { return Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral("#,###,##0.00"), v), 12); }

}  // namespace

// The layout flag is tested first, so other layouts don't look up the company. parametro() answers
// 0 unless the layout also has parametrosEmpresa, so both settings are needed.
bool MotorNotaAvulsa::servicoTransporte() {
    return layout_.servicoTransporte && parametro("PERCENTUAL_BASE") > rtl::Decimal(0) &&
           parametro("IMPRIME_FRETE_NOTA") == rtl::Decimal(1);
}

// Takes five rows, `linha` to `linha` + 4. With a freight of 1000.00, a base percentage of 80 and
// a rate of 12, the base is 800.00 and the ICMS to withhold 96.00. The rate needs a note query
// that selects ALIQUOTA_FRETE; without that column it counts as 0.
void MotorNotaAvulsa::imprimeServicoTransporte(int linha) {
    Query* n = &notaCorrente();
    const rtl::Decimal frete = decimalWeskal(*n, "FRETE");
    const rtl::Decimal base = (frete * parametro("PERCENTUAL_BASE")).divide(rtl::Decimal(100), 6);
    const rtl::Decimal retido = (decimalWeskal(*n, "ALIQUOTA_FRETE") * base).divide(rtl::Decimal(100), 6);
    const int c = layout_.colunaTituloResumo;
    imprime(linha, c, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"), 0);
    imprime(linha + 1, c, QStringLiteral("VALOR DA PRESTACAO R$        ") + moedaDoServico(frete), 0);
    imprime(linha + 2, c, QStringLiteral("BASE DE CALCULO    R$        ") + moedaDoServico(base), 0);
    imprime(linha + 3, c, QStringLiteral("ICMS A SER RETIDO  R$        ") + moedaDoServico(retido), 0);
    // A setting stored under the layout's name wins over the layout's own text.
    const QString responsavel =
        QSettings().value(QStringLiteral("ImpressaoNotaAvulsa/%1/ResponsavelIcms").arg(layout_.nome), layout_.responsavelIcms).toString();
    imprime(linha + 4, c, QStringLiteral("RESPONSAVEL PELO ICMS - ") + responsavel + QLatin1Char('.'), 0);
}

// `linha` is the last row already used, hence the increments before printing. From 50, both texts
// go on 51 and 52 and 52 is returned; with nothing to print, 50 comes back.
int MotorNotaAvulsa::imprimeFinais(int linha) {
    Query* n = &notaCorrente();
    if (layout_.baseIcmsEmpresa6) {
        Sql st(sql(Base_Icms_Empresa6_SQL));
        Query& r = st.Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Open();
        if (!r.Eof())
            imprime(++linha, layout_.colunaFinal,
                    QStringLiteral("BASE ICMS(R$ ") + rtl::FormatFloat(QStringLiteral("##,###,##0.00"), decimalWeskal(r, "BASE_CALCULO")) +
                        QLatin1Char(')'),
                    0);
    }
    if (!layout_.textoFinal.isEmpty()) imprime(++linha, layout_.colunaFinal, layout_.textoFinal, 0);
    return linha;
}

// The column must be spelled exactly as in the list below; any other name gives 0 without an
// error.
rtl::Decimal MotorNotaAvulsa::parametro(const char* coluna) {
    if (!layout_.parametrosEmpresa) return rtl::Decimal(0);
    const qint64 empresa = notaCorrente().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    auto it = parametros_.find(empresa);
    if (it == parametros_.end()) {
        // Read once per company in a run; a company without its row reads every parameter as 0.
        std::map<QString, rtl::Decimal> valores;
        Sql q(sql(Parametros_Empresa_Avulsa_SQL));
        Query& r = q.Bind("empresa", (long long)empresa).Open();
        // A new parameter has to be added both here and to the columns of
        // Parametros_Empresa_Avulsa_SQL.
        for (const char* c : {"IMPRIME_TIPO_NOTA", "IMPRIME_IPI_NOTA", "PERCENTUAL_BASE", "IMPRIME_FRETE_NOTA"})
            valores[QString::fromLatin1(c)] = decimalWeskal(r, c);
        // Stored even when the company has no row, so its next note doesn't query again.
        it = parametros_.emplace(empresa, std::move(valores)).first;
    }
    auto v = it->second.find(QString::fromLatin1(coluna));
    return v == it->second.end() ? rtl::Decimal(0) : v->second;
}

}  // namespace printing

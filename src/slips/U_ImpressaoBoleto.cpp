#include "slips/U_ImpressaoBoleto.h"

#include <QStringList>

#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "slips/LayoutBoleto.h"
#include "slips/U_ImpressaoBoleto_SQL.h"

namespace slips {

namespace {

using platform::db::Query;
using platform::db::Sql;
using platform::print::DotMatrixPrinter;
using rtl::Decimal;

namespace motor_boleto {

QString formata(const platform::db::Field& f, const ParteBoleto& p) {
    switch (p.formato) {
        case FormatoBoleto::Texto: return f.AsString();
        case FormatoBoleto::Numero: return rtl::FormataNumero(f.AsDecimal(), 2);
        case FormatoBoleto::NumeroSemDecimais: return rtl::FormataNumero(f.AsDecimal(), 0);
        case FormatoBoleto::Moeda: return rtl::FormataMoeda(f.AsDecimal());
        case FormatoBoleto::Mascara: return rtl::FormatFloat(p.mascara, f.AsDecimal());
    }
    return f.AsString();
}

QString formataValor(const Decimal& v, FormatoBoleto formato) {
    switch (formato) {
        case FormatoBoleto::NumeroSemDecimais: return rtl::FormataNumero(v, 0);
        case FormatoBoleto::Moeda: return rtl::FormataMoeda(v);
        default: return rtl::FormataNumero(v, 2);
    }
}

QString texto(Query& q, const CampoBoleto& c, const Decimal& numero) {
    QString t;
    for (const ParteBoleto& p : c.partes) {
        switch (p.origem) {
            case OrigemBoleto::Fixo: t += p.dado; break;
            case OrigemBoleto::Coluna: t += formata(q.FieldByName(p.dado), p); break;
            case OrigemBoleto::NumeroBanco: t += formataValor(numero, p.formato); break;
            case OrigemBoleto::MoraVezesValor:
                t += formataValor(q.FieldByName(QStringLiteral("MORA")).AsDecimal() *
                                      q.FieldByName(QStringLiteral("VALOR")).AsDecimal(),
                                  p.formato);
                break;
        }
    }
    return t;
}

bool vale(Query& q, CondicaoBoleto c) {
    switch (c) {
        case CondicaoBoleto::Sempre: return true;
        case CondicaoBoleto::MinimoAcimaDoValor:
            return q.FieldByName(QStringLiteral("VALOR_MINIMO_BOLETO")).AsDecimal() >
                   q.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    }
    return true;
}

void imprime(DotMatrixPrinter& p, int linha, int coluna, const QString& t, unsigned fonte) {
    if (fonte)
        p.ImpF(linha, coluna, t, fonte);
    else
        p.Imp(linha, coluna, t);
}

// "Nota Fiscal: " and the title's remarks joined by "/"; empty without remarks.
QString observacao(const QVariant& titulo) {
    Sql s(QString::fromUtf8(Boleto_Observacao_SQL));
    s.Param(QStringLiteral("seq")).setAsInteger(titulo.toLongLong());
    Query& q = s.Open();
    QStringList partes;
    for (q.First(); !q.Eof(); q.Next()) partes << q.FieldByName(QStringLiteral("OBSERVACAO2")).AsString();
    if (partes.isEmpty()) return {};
    return QStringLiteral("Nota Fiscal: ") + partes.join(QLatin1Char('/'));
}

bool usaObservacoes() {
    bool ok = false;
    const double c = velmo::RetornaConfig(QStringLiteral("CODIGO_COOPERATIVA")).toString().toDouble(&ok);
    return ok && c > 0;
}

struct TituloImpresso {
    QVariant titulo;
    Decimal numero;
};

void compoe(const LayoutBoleto& l, Query& q, DotMatrixPrinter& p, const Decimal& numero, bool observacoes) {
    for (const CampoBoleto& c : l.campos) {
        if (!vale(q, c.condicao)) continue;
        const QString t = texto(q, c, numero);
        int coluna = c.direita ? c.coluna + 1 - int(t.size()) : c.coluna;
        coluna = std::max(1, coluna + l.deslocamento);
        imprime(p, c.linha, coluna, t, c.fonte);
    }
    if (!l.observacao || !observacoes) return;
    const QString obs = observacao(q.FieldByName(QStringLiteral("sequencial_titulo_receber")).Value());
    if (obs.isEmpty()) return;
    const BlocoObservacaoBoleto& b = *l.observacao;
    imprime(p, b.linha, 1, obs.left(b.primeira), b.fonte);
    imprime(p, b.linha + 1, 1, obs.mid(b.primeira, b.segunda), b.fonte);
}

}  // namespace motor_boleto

void executa(const LayoutBoleto& l, CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora) {
    if (!consulta || !*consulta || !impressora || !*impressora)
        throw rtl::Exception(QStringLiteral("Consulta ou impressora dos boletos não informada."));
    ImprimeBoletos(l, **consulta, **impressora);
}

}  // namespace

void ImprimeBoletos(const LayoutBoleto& l, Query& q, DotMatrixPrinter& p) {
    using namespace motor_boleto;
    if (!q.Active()) q.Open();
    q.First();
    Decimal numero = q.Eof() ? Decimal() : q.FieldByName(QStringLiteral("numero_primeiro_boleto")).AsDecimal();
    if (l.pagina) {
        p.FonteTamanhoPadrao = l.pagina->pitch;
        p.TamanhoQteColunas = l.pagina->colunas;
        p.TamanhoQteLinhas = l.pagina->linhas;
        if (l.pagina->lpp) p.TamanhoQteLPP = *l.pagina->lpp;
    }
    const bool observacoes = l.observacao && usaObservacoes();
    std::vector<TituloImpresso> impressos;
    p.Abrir();
    try {
        while (!q.Eof()) {
            compoe(l, q, p, numero, observacoes);
            impressos.push_back({q.FieldByName(QStringLiteral("sequencial_titulo_receber")).Value(), numero});
            q.Next();
            numero += Decimal(1);
            if (!q.Eof()) p.Novapagina();
        }
    } catch (...) {
        p.Abandonar();
        throw;
    }
    // The titles are written only for slips that went to the printer.
    if (!p.Setup()) {
        p.Abandonar();
        return;
    }
    p.Fechar();
    if (!p.Enviado()) return;
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    for (const TituloImpresso& t : impressos) {
        Sql s(QString::fromUtf8(Boleto_GravaNumero_SQL));
        s.Bind("numero_titulo_banco", t.numero.normalized().toString());
        s.Param(QStringLiteral("sequencial_titulo_receber")).setAsInteger(t.titulo.toLongLong());
        s.Exec();
        db.commitWork();
    }
}

void ImprimeBoletosNotaSaidaBancoDoBrasil(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora) {
    executa(LayoutBoletoBancoDoBrasil(), consulta, impressora);
}
void ImprimeBoletosNotaSaidaBradesco(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora) {
    executa(LayoutBoletoBradesco(), consulta, impressora);
}
void ImprimeBoletosNotaSaidaCredinosp(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora) {
    executa(LayoutBoletoCredinosp(), consulta, impressora);
}
void ImprimeBoletosNotaSaidaReal(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora) {
    executa(LayoutBoletoReal(), consulta, impressora);
}
void ImpressaoBoletoWeskal(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora) {
    executa(LayoutBoletoWeskal(), consulta, impressora);
}

}  // namespace slips

// The freight rules of the numbered one-page forms: the ICMS summary, plain or with the freight's
// base and ICMS taken out of its rows and shown on a line of their own, and the transport-service
// block of a company that prints the freight under a base percentage.
#include <QSettings>

#include "frame/Rotinas.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/rtl/Format.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;

namespace {

rtl::Decimal decimal(Query* q, const char* coluna) {
    Field* f = q && q->Active() && !q->Eof() ? q->FindField(QLatin1String(coluna)) : nullptr;
    return f && !f->IsNull() ? f->AsDecimal() : rtl::Decimal(0);
}

QString moeda(const rtl::Decimal& v, const QString& mascara = QStringLiteral("#,###,##0.00"), int largura = 12) {
    return Rotinas::AlinhaDireita(rtl::FormatFloat(mascara, v), largura);
}

}  // namespace

void MotorNotaSaida::executaBlocoFrete(const Bloco& b) {
    const BlocoFrete& f = b.frete;
    Query* n = fonte_->Notas();
    Query* par = fonte_->Parametros();
    const rtl::Decimal percentual = decimal(par, "PERCENTUAL_BASE");
    const bool imprimeFrete = decimal(par, "IMPRIME_FRETE_NOTA") == rtl::Decimal(1);
    const rtl::Decimal frete = decimal(n, "FRETE");
    abreFrete();
    const rtl::Decimal aliquota = decimal(fonte_->Frete(), "ALIQUOTA_ICMS");
    const rtl::Decimal icmsFrete = (frete * aliquota).divide(rtl::Decimal(100), 6);
    int linha = b.linha;
    if (b.tipo == TipoBloco::ResumoFrete) {
        if (percentual != rtl::Decimal(0)) return;
        const bool serosa = f.serosa && decimal(n, "CATEGORIA_SEROSA") == rtl::Decimal(1);
        const bool formaFrete = imprimeFrete || serosa;
        // A serosa category that does not calculate ICMS on freight keeps its rows as stored.
        const bool liquido = formaFrete && !(serosa && decimal(n, "CALCULA_ICMS_SOBRE_FRETE") == rtl::Decimal(0));
        imprime(linha, b.coluna, f.titulo, b.fonte);
        Query* r = tela_->Q_Resumo;
        r->Close();
        r->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        r->Open();
        const std::vector<int>& c = formaFrete ? f.colunasFrete : f.colunasSimples;
        for (r->First(); !r->Eof(); r->Next()) {
            ++linha;
            imprime(linha, c[0], Rotinas::AlinhaDireita(r->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7), b.fonte);
            imprime(linha, c[1], moeda(decimal(r, "BASE_CALCULO") - (liquido ? frete : rtl::Decimal(0))), b.fonte);
            if (c[2] > 0)
                imprime(linha, c[2], Rotinas::AlinhaEsquerda(r->FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22), b.fonte);
            imprime(linha, c[3], moeda(decimal(r, "IMPOSTO_DEBITADO") - (liquido ? icmsFrete : rtl::Decimal(0))), b.fonte);
            imprime(linha, c[4], rtl::FormatFloat(QStringLiteral("##0.00"), decimal(r, "ALIQUOTA")), b.fonte);
        }
        if (formaFrete) {
            ++linha;
            for (const auto& [coluna, texto] : f.textosLinhaFrete) imprime(linha, coluna, texto, b.fonte);
            const std::vector<int>& v = f.colunasLinhaFrete;
            imprime(linha, v[0], moeda(frete, f.mascaraFrete, f.larguraFrete), b.fonte);
            imprime(linha, v[1], moeda(icmsFrete, f.mascaraFrete, f.larguraFrete), b.fonte);
            if (v.size() > 2) imprime(linha, v[2], rtl::FormatFloat(QStringLiteral("##0.00"), aliquota), b.fonte);
        }
        e_->linhaCorrente = linha;
        return;
    }
    if (!(percentual > rtl::Decimal(0) && imprimeFrete)) return;
    const rtl::Decimal base = (percentual * frete).divide(rtl::Decimal(100), 6);
    imprime(linha, b.coluna, f.titulo, b.fonte);
    imprime(++linha, f.colunaServico, QStringLiteral("VALOR DA PRESTACAO R$        ") + moeda(frete), b.fonte);
    bool entreEstados = true;
    if (f.ufsDiferentes) {
        Query* e = tela_->Q_PesquisaEmpresa;
        e->Close();
        e->ParamByName(QStringLiteral("codigo_empresa")).setValue(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        e->ParamByName(QStringLiteral("sequencial_nota_saida")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        e->Open();
        entreEstados = e->FieldByName(QStringLiteral("UF_EMPRESA")).AsString() != e->FieldByName(QStringLiteral("UF_NOTA")).AsString();
    }
    if (entreEstados) {
        imprime(++linha, f.colunaServico, QStringLiteral("BASE DE CALCULO    R$        ") + moeda(base), b.fonte);
        imprime(++linha, f.colunaServico,
                QStringLiteral("ICMS A SER RETIDO  R$        ") + moeda((base * aliquota).divide(rtl::Decimal(100), 6)), b.fonte);
    }
    if (f.ufsDiferentes) {
        // The firm that answers for the freight ICMS is the installation's; on a FOB note, none.
        Field* tipo = tela_->Q_Nota_Fiscal->Active() ? tela_->Q_Nota_Fiscal->FindField(QStringLiteral("TIPO_FRETE")) : nullptr;
        const QString nome =
            QSettings().value(QStringLiteral("ImpressaoNotaSaida/%1/ResponsavelIcmsFrete").arg(layout_.nome), f.responsavel).toString();
        imprime(++linha, f.colunaServico,
                tipo && tipo->AsString() == QLatin1String("F") ? QStringLiteral(" ") : QStringLiteral("RESPONSAVEL PELO ICMS - ") + nome,
                b.fonte);
    }
    e_->linhaCorrente = linha;
}

}  // namespace printing

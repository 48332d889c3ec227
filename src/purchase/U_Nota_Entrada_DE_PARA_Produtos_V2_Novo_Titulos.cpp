// The payable titles of an imported CT-e: rebuilt at each category exit from the carrier's
// instalment plan (then read-only) or from the document, and added or deleted by the clerk.
#include "frame/NumEdit.h"
#include "frame/Rotinas.h"
#include "payables/ParcelasTransportadora.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

namespace purchase {

using platform::db::Query;
using rtl::Decimal;

namespace {

bool ehCTe() { return EspecieDocumentoXML == QLatin1String("CTe"); }

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::titulosSomenteLeitura(bool somenteLeitura) {
    titulosPlano_ = somenteLeitura;
    sbInserirTitulo->setEnabled(!somenteLeitura);
    sbExcluirTitulo->setEnabled(!somenteLeitura);
    // The pop-up's items stay: on a read-only plan they do nothing, rather than letting the
    // screen's own keys act from the grid.
    cxGridTitulos->ReadOnly = somenteLeitura;
}

Query& TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abreRegrasTransportadora() {
    auto& q = *Q_VerificaTransportadora;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codFornec);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))
        .setValue(qint64(Rotinas::TextoParaValor(edt_CategoriaEntrada->text(), 0.0)));
    q.Open();
    return q;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraTitulosAutomaticos() {
    if (!ehCTe()) return;
    Query& q = abreRegrasTransportadora();
    titulosSomenteLeitura(false);
    platform::db::ControlsOff quieto(*RxMTitulos);
    RxMTitulos->Close();
    RxMTitulos->Open();
    carregandoTitulos_ = true;
    rtl::ScopeExit desfaz([this] {
        carregandoTitulos_ = false;
        fornecedorLido_.reset();
        if (RxMTitulos->Editing()) RxMTitulos->Cancel();
    });
    if (q.Eof() || q.FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).AsInteger() != 1) {
        ContadorTitulos = 0;
        titulosDoDocumentoCTe();
        return;
    }
    titulosDoPlanoCTe(q, ValorXML(ValorTotal));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::titulosDoPlanoCTe(Query& q, const Decimal& total) {
    // The carrier's plan: every instalment but the last by its percent of the total (to the cent,
    // halves away from zero), the last takes the rest; the first of several comes approved.
    titulosSomenteLeitura(true);
    const QDate emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
    if (!emissao.isValid()) throw rtl::EConvertError(QStringLiteral("'%1' não é uma data válida").arg(DataEmissao));
    const QString transportadora = q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    std::vector<payables::RegraParcelaTransportadora> regras;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("NUMERO")).IsNull()) continue;
        regras.push_back({.numero = int(q.FieldByName(QStringLiteral("NUMERO")).AsInteger()),
                          .percentual = q.FieldByName(QStringLiteral("PERCENTUAL")).AsDecimal(),
                          .dias_vencimento = int(q.FieldByName(QStringLiteral("DIAS_VENCIMENTO")).AsInteger())});
    }
    std::vector<TituloDocumento> titulos;
    for (const payables::ParcelaTransportadora& p :
         payables::PlanoParcelasTransportadora(regras, total, Decimal(), emissao, QStringLiteral("S")))
        titulos.push_back({p.valor.toString(), NumeroNota, p.vencimento, p.aprovada ? 1 : 0});
    // Numbered from 0, in the carrier's name.
    ContadorTitulos = 0;
    insereTitulos(titulos, transportadora);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbInserirTituloClick(QObject*) {
    if (!ehCTe() || titulosPlano_) return;
    auto& t = *RxMTitulos;
    if (t.Editing()) t.Post();
    t.Append();
    t.FieldByName(QStringLiteral("Valor")).SetValue(0);
    t.FieldByName(QStringLiteral("NumeroDuplicata")).SetValue(QStringLiteral("0"));
    t.FieldByName(QStringLiteral("DataVencimento")).SetValue(DataEmissao);
    t.FieldByName(QStringLiteral("Fornecedor")).SetValue(codFornec);
    t.FieldByName(QStringLiteral("RazaoSocial")).SetValue(L_Remetente->text());
    t.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbExcluirTituloClick(QObject*) {
    if (!ehCTe() || titulosPlano_) return;
    auto& t = *RxMTitulos;
    if (t.Editing()) t.Cancel();
    if (!t.IsEmpty()) t.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Adiciona1Click(QObject*) { sbInserirTitulo->Click(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Exclui1Click(QObject*) { sbExcluirTitulo->Click(); }

}  // namespace purchase

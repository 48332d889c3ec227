#include "freight/U_Fretes_CTRC_Detalhe.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "freight/U_Fretes_CTRC.h"
#include "platform/ui/Dialogs.h"

namespace freight {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Fretes_CTRC_Detalhe> F_Fretes_CTRC_Detalhe;

namespace {

// One labelled field in the next row of a page's grid.
template <class E>
E* campo(TabSheet* pagina, QGridLayout* g, const char* nome, const char* rotulo, DataSource* ds, const char* coluna) {
    const int linha = g->rowCount();
    g->addWidget(new Label(pagina, QString::fromLatin1(nome) + QStringLiteral("_Label"), QString::fromUtf8(rotulo)), linha, 0);
    auto* e = new E(pagina, QString::fromLatin1(nome), ds, QString::fromLatin1(coluna));
    g->addWidget(e, linha, 1);
    return e;
}

QGridLayout* grade(TabSheet* pagina) {
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(8, 8, 8, 8);
    g->setColumnStretch(1, 1);
    return g;
}

}  // namespace

TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(Form* owner, TF_Fretes_CTRC* lista) : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_Fretes_CTRC_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Fretes"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Fretes_CTRC_Detalhe = this;
    DS_Frete = new DataSource(this, QStringLiteral("DS_Frete"));
    ListSource = DS_Frete;

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1);
    TabSheet_CTRC = PageControl1->AddPage(QStringLiteral("TabSheet_CTRC"), QStringLiteral("&CTRC"));
    TabSheet_DadosAdicionais = PageControl1->AddPage(QStringLiteral("TabSheet_DadosAdicionais"), QStringLiteral("Dados Adicionais"));
    TabSheet_NotaFiscal = PageControl1->AddPage(QStringLiteral("TabSheet_NotaFiscal"), QStringLiteral("&Nota Fiscal Transportada"));

    auto* g = grade(TabSheet_CTRC);
    DBEdit_NumeroCTRC = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_NumeroCTRC", "Número", DS_Frete, "NUMERO_CTRC");
    DBEdit_Serie = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Serie", "Série", DS_Frete, "SERIE");
    DBDateEdit_Emissao = campo<DBDateEdit>(TabSheet_CTRC, g, "DBDateEdit_Emissao", "Emissão", DS_Frete, "DATA_EMISSAO");
    DBDateEdit_Retorno = campo<DBDateEdit>(TabSheet_CTRC, g, "DBDateEdit_Retorno", "Retorno", DS_Frete, "DATA_RETORNO");
    DBEdit_Remetente = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Remetente", "Remetente", DS_Frete, "ID_ENTIDADE_REMETENTE");
    DBEdit_Destinatario = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Destinatario", "Destinatário", DS_Frete, "ID_ENTIDADE_DESTINATARIO");
    DBEdit_SituacaoICMS = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_SituacaoICMS", "Situação Tributária ICMS", DS_Frete,
                                        "SITUACAO_TRIBUTACAO_ICMS");
    DBEdit_AliquotaReducao = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_AliquotaReducao", "Alíquota de Redução", DS_Frete,
                                           "ALIQUOTA_REDUCAO");
    DBEdit_CFOP = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_CFOP", "CFOP", DS_Frete, "CODIGO_NATUREZA_OPERACAO");
    DBEdit_QuemPaga = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_QuemPaga", "Quem Paga", DS_Frete, "QUEMPAGA");
    DBEdit_Veiculo = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Veiculo", "Código Veículo", DS_Frete, "CODIGO_VEICULO");
    DBEdit_Placa = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Placa", "Placa", DS_Frete, "PLACA");
    DBEdit_Placa->SetCharCase(CharCase::Upper);
    DBEdit_Motorista = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Motorista", "Motorista", DS_Frete, "CODIGO_MOTORISTA");
    DBEdit_Viagem = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Viagem", "Viagem", DS_Frete, "ID_VIAGEM_TRANSPORTADORA");
    DBEdit_Observacao = campo<DBEdit>(TabSheet_CTRC, g, "DBEdit_Observacao", "Observação", DS_Frete, "OBSERVACAO");
    g->setRowStretch(g->rowCount(), 1);

    g = grade(TabSheet_DadosAdicionais);
    DBEdit_CidadeColeta = campo<DBEdit>(TabSheet_DadosAdicionais, g, "DBEdit_CidadeColeta", "Local de Coleta", DS_Frete,
                                        "ID_CIDADE_COLETA");
    DBEdit_CidadeEntrega = campo<DBEdit>(TabSheet_DadosAdicionais, g, "DBEdit_CidadeEntrega", "Local de Entrega", DS_Frete,
                                         "ID_CIDADE_ENTREGA");
    g->setRowStretch(g->rowCount(), 1);

    g = grade(TabSheet_NotaFiscal);
    DBEdit_NaturezaCarga = campo<DBEdit>(TabSheet_NotaFiscal, g, "DBEdit_NaturezaCarga", "Natureza da Carga", DS_Frete,
                                         "ID_NATUREZA_CARGA");
    DBEdit_TotalFatura = campo<DBEdit>(TabSheet_NotaFiscal, g, "DBEdit_TotalFatura", "Valor da Mercadoria", DS_Frete,
                                       "TOTAL_FATURA");
    DBEdit_SerieNF = campo<DBEdit>(TabSheet_NotaFiscal, g, "DBEdit_SerieNF", "Série NF", DS_Frete, "SERIE_NF_TRANSPORTADA");
    DBDateEdit_EmissaoNF = campo<DBDateEdit>(TabSheet_NotaFiscal, g, "DBDateEdit_EmissaoNF", "Emissão NF", DS_Frete,
                                             "EMISSAO_NF_TRANSPORTADA");
    DBEdit_TotalNF = campo<DBEdit>(TabSheet_NotaFiscal, g, "DBEdit_TotalNF", "Valor NF", DS_Frete, "TOTAL_NF_TRANSPORTADA");
    DBEdit_ModeloNF = campo<DBEdit>(TabSheet_NotaFiscal, g, "DBEdit_ModeloNF", "Modelo NF", DS_Frete, "MODELO_NF_TRANSPORTADA");
    g->setRowStretch(g->rowCount(), 1);

    FirstTabField = DBEdit_NumeroCTRC;
    resize(620, 560);
}

QWidget* TF_Fretes_CTRC_Detalhe::MostraCampo(const QString& coluna) {
    for (QObject* o : Components()) {
        auto* e = dynamic_cast<DBEdit*>(o);
        if (!e || e->DataField.compare(coluna, Qt::CaseInsensitive) != 0) continue;
        for (TabSheet* p : PageControl1->Pages())
            if (p->isAncestorOf(e)) PageControl1->SetActivePage(p);
        return e;
    }
    return nullptr;
}

void TF_Fretes_CTRC_Detalhe::Novo() {
    TF_DetailGrid2::Novo();
    if (MainTable)
        MainTable->FieldByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_pec.sq_frete_ctrc")));
}

void TF_Fretes_CTRC_Detalhe::FormShow(QObject* sender) {
    PageControl1->SetActivePage(TabSheet_CTRC);
    TF_DetailGrid2::FormShow(sender);
}

}  // namespace freight

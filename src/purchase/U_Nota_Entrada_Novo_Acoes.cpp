// The purchase-note list's exports, the positioning from a freight CT-e, and the printing, report,
// receipt and cancellation of the current note.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_Impressao.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "invoicing/U_NFe.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/ScopeExit.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_ExportarXml.h"
#include "purchase/U_Nota_Entrada_Impressao.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Relatorio_Recibo_Nota.h"
#include "purchase/U_Nota_Entrada_Novo_Acoes_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

namespace {
QString ta(const char* t) { return QString::fromUtf8(t); }
}  // namespace

void TF_Nota_Entrada_Novo::criaAcoes() {
    RDprint = new platform::print::DotMatrixPrinter(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    PrintDialog1 = std::make_unique<DialogoImpressao>();

    auto linha = [](TabSheet* aba, std::initializer_list<std::tuple<SpeedButton**, const char*, const char*, const char*>> botoes) {
        auto* h = new QHBoxLayout;
        for (auto [b, nome, texto, dica] : botoes) {
            *b = new SpeedButton(aba, QString::fromLatin1(nome), ta(texto));
            (*b)->setToolTip(ta(dica));
            h->addWidget(*b);
        }
        h->addStretch(1);
        static_cast<QBoxLayout*>(aba->layout())->addLayout(h);
    };
    linha(tsNotasEntrada, {{&btn_ExportaExcelNotaEntrada, "btn_ExportaExcelNotaEntrada", "Excel", "Exportar para Excel"}});
    linha(tsImportacaoXML, {{&btnExportaExcel, "btnExportaExcel", "Excel", "Exportar para Excel"},
                            {&btnExportarXML, "btnExportarXML", "Exportar XML", "Exportar XML em pasta local"}});
    linha(tsMultiCte, {{&btnPosicinarInconcistencia, "btnPosicinarInconcistencia", "Posicionar", "Posicionar na Inconsistência"},
                       {&btnImportarMultiCTE, "btnImportarMultiCTE", "Importar", "Importar Multi CTe"}});
    btn_ExportaExcelNotaEntrada->OnClick = [this](QObject* s) { btn_ExportaExcelNotaEntradaClick(s); };
    btnExportaExcel->OnClick = [this](QObject* s) { btnExportaExcelClick(s); };
    btnExportarXML->OnClick = [this](QObject* s) { btnExportarXMLClick(s); };
    btnPosicinarInconcistencia->OnClick = [this](QObject* s) { btnPosicinarInconcistenciaClick(s); };
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(QObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    velmo::ExportaGridExcel(*view_NotasEntrada);
}

void TF_Nota_Entrada_Novo::btnExportaExcelClick(QObject*) {
    if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
    velmo::ExportaGridExcel(*grd_ImportacaoXml);
}

void TF_Nota_Entrada_Novo::btnExportarXMLClick(QObject*) {
    auto* tela = Form::Create<TF_Nota_Entrada_ExportarXml>(this);
    rtl::ScopeExit libera{[tela] {
        tela->Free();
        F_Nota_Entrada_ExportarXml = nullptr;
    }};
    const QDate hoje = velmo::RetornaDataServidor().date();
    // The period first: the list is read on it.
    tela->DataInicialEd->SetDate(hoje);
    tela->DataFinalEd->SetDate(hoje);
    tela->EmpresaNavegador = empresaEscolhida();
    if (CODIGO_PAIS_EMPRESA().toInt() == 5860 && Q_NotaEntradaParametro->Active() && !Q_NotaEntradaParametro->IsEmpty())
        tela->MascaraNumeroDocumento = Q_NotaEntradaParametro->FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
    tela->AtualizaDados();
    const std::pair<Label*, CheckBox*> legendas[] = {{tela->lbLegendaAbertas, CkbAbertas},       {tela->lbLegendaAdvertencias, CkbAdvertencia},
                                                     {tela->lbLegendaDivergentes, CkbDivergentes}, {tela->lbLegendaCanceladas, CkbCanceladas},
                                                     {tela->lbLegendaDenegadas, CkbDenegadas},     {tela->lbLegendaFechadas, CkbFechadas}};
    for (const auto& [legenda, caixa] : legendas) SetFontColor(legenda, FontColorOf(caixa));
    tela->ShowModal();
}

void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(QObject*) {
    if (!Q_MultiCTE->Active() || Q_MultiCTE->IsEmpty()) return;
    const int campo = ComboCampo->ItemIndex(), operador = ComboOperador->ItemIndex();
    const QString conteudo = Word_Search->text();
    rtl::ScopeExit restaura{[this, campo, operador, conteudo] {
        ComboCampo->SetItemIndex(campo);
        ComboOperador->SetItemIndex(operador);
        Word_Search->setText(conteudo);
        Word_SearchChange(Word_Search);
    }};
    const QString chave = Q_MultiCTE->FieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).AsString();
    const bool semNota = Q_MultiCTE->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull();
    const QString situacao = Q_MultiCTE->FieldByName(QStringLiteral("SITUACAO_NOTA_ENTRADA")).AsString();
    ComboCampo->SetItemIndex(ComboCampo->findText(ta("Chave de Acesso")));
    ComboOperador->SetItemIndex(ComboOperador->findText(ta("=")));
    Word_Search->setText(chave);
    Word_SearchChange(Word_Search);
    if (semNota) {
        pgPrincipal->SetActivePage(tsImportacaoXML);
        btnLocalizaClick(btnLocaliza);
        return;
    }
    pgPrincipal->SetActivePage(tsNotasEntrada);
    btnLocalizaClick(btnLocaliza);
    if ((situacao == QLatin1String("A") || situacao == QLatin1String("D")) && Q_Nota_Entrada->Active() && !Q_Nota_Entrada->IsEmpty())
        B_Altera->Click();
}

void TF_Nota_Entrada_Novo::b_imprime_notaClick(QObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    auto* dialogo = Form::Create<TF_Nota_Entrada_Impressao>(this);
    rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
    if (dialogo->ShowModal() != mrOk) return;
    const qint64 chave = Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    if (utiliza_nfe == 1) {
        if (Q_Nota_Entrada->FieldByName(QStringLiteral("IMPRIME_NOTA")).AsInteger() == 1) {
            auto* nfe = Form::Create<invoicing::TF_NFe>(this);
            rtl::ScopeExit liberaNFe{[nfe] { nfe->Free(); }};
            nfe->Show();
            invoicing::TNronf notas{};
            notas[0] = chave;
            nfe->gerarNFe(notas, 1, QStringLiteral("ES"), -1, 1);
        } else {
            MessageDlg(ta("Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de Categoria de nota de entrada, codigo ") +
                           Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsString() + ta(", deve ser marcada."),
                       MsgDlgType::mtWarning, mbOK);
        }
    }
    if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)) {
        const QString rotina = velmo::RetornaConfig(QStringLiteral("imprime_nota_entrada")).toString().trimmed();
        velmo::ImprimeOuAvisa(ta("Não foi possível executar a impressão da nota!"), [&] {
            velmo::ExecutaImpressao(velmo::TipoDocumento::NotaEntrada, rotina, this, RDprint, double(chave));
        });
    }
}

void TF_Nota_Entrada_Novo::BtnImprime1Click(QObject*) {
    if (auto* d = Detalhe()) d->MainTable = Q_Nota_Entrada;
    auto* relatorio = Form::Create<TF_Rel_Nota_Entrada_Unica>(this);
    rtl::ScopeExit libera{[relatorio] { relatorio->Free(); }};
    relatorio->ShowModal();
}

void TF_Nota_Entrada_Novo::b_reciboClick(QObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    auto* login = Form::Create<velmo::TF_Login_Confirmacao>(this);
    rtl::ScopeExit libera{[login] { login->Free(); }};
    // The current user confirms with the password: the user is not typed.
    login->Usuario->setText(velmo::RetornaUsuario());
    login->Usuario->setEnabled(false);
    login->ShowModal();
    if (!login->conectou || !PrintDialog1->Execute()) return;
    auto* recibo = Form::Create<TF_Relatorio_Recibo_Nota>(this);
    rtl::ScopeExit liberaRecibo{[recibo] { recibo->Free(); }};
    for (auto* rotulo : {recibo->QRLabel9, recibo->QRLabel20, recibo->QRLabel21, recibo->QRLabel22}) rotulo->texto.clear();
    const QVariant chave = Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    for (auto* q : {recibo->Q_Recibo, recibo->Q_Ordem_Compra, recibo->Q_Executor, recibo->Q_Autorizante}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
        q->Open();
    }
    recibo->QRLabel22->texto = login->current_user;
    recibo->QuickRep1->Copias = PrintDialog1->Printer().copyCount();
    recibo->Print(PrintDialog1->Printer());
}

void TF_Nota_Entrada_Novo::b_cancela_notaClick(QObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    const qint64 chave = Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    const int emitente = Sql(Q_EmitenteNotaEntrada_SQL, {{"SEQUENCIAL_NOTA", chave}}).Value().toInt();
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && emitente == 0) {
        MessageDlg(ta("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Velmo."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (MessageDlg(ta("Confirma o cancelamento da Nota de Entrada? "), MsgDlgType::mtInformation, mbYes | mbNo) != mrYes) return;
    // Never the commit of a transaction someone else opened: inside one, the cancellation is part
    // of it.
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")),
                                        [&] { Sql(Q_CancelaNotaSuprimentos_SQL, {{"SEQUENCIAL_NOTA", chave}}).Exec(); });
    velmo::AtualizaDataSet(*Q_Nota_Entrada);
    Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
}

}  // namespace purchase

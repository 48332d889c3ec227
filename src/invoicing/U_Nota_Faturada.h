#pragma once
// The invoiced-notes screen: the notes of the billing screen's current load, their states and
// colours, and the buttons every action on them starts from. It is created once with the
// billing screen and is also the print context of the invoice and duplicate routines.
#include <QColor>
#include <QFile>
#include <QPointer>
#include <QString>

#include "billing/U_Faturamento_OrdemCarregamento.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/print/Report.h"
#include "platform/rtl/Extenso.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace invoicing {

// What a row's buttons are, decided from the current note alone (and the show-time facts).
struct EstadoLinha {
    QString situacao;             // G, I, C, R
    bool frig = false;            // the note's company is of branch FRIG or SOAP
    double controla_formulario = 0;
    int alterar_nota_saida = 0;
    bool carga_marchant = false;  // butcher-dealer orders or distribution "C"
    bool distribuido_aberto = false;  // Q_Distribuido was opened at show
    bool algo_distribuido = false;
    bool gera_nota_existe = false;
    bool pedido_com_cancelada = false;
    bool permite_cancelar = false;
    bool distribuido_faturamento = false;  // the billing screen's flag
};
struct BotoesLinha {
    bool imprime_nota, menu_nota, cancelar, modifica, exclui, adiciona, liberar, alterar_obs;
};
// The row rules; `anterior` carries what a rule leaves unchanged.
BotoesLinha RegrasLinha(const EstadoLinha& e, const BotoesLinha& anterior);

// Row colour of a state: grey, the denied colour, black, green; white when selected.
QColor CorSituacao(const QString& situacao, bool selecionada);

// The page and pitch of each printer component of the print context; the other settings are
// the printer's defaults (Epson on LPT1 through the printer manager, no preview, one copy).
struct PresetImpressora {
    const char* nome;
    int linhas, colunas;
    platform::print::LinhasPorPolegada lpp;
    platform::print::TamanhoFonte fonte;
};
extern const PresetImpressora kImpressoras[7];

// Right-aligns `Rec` in `QUANT` characters with blanks (RetRec) or zeros (RetZero); a longer
// text comes back whole. RetSpace left-aligns and cuts to exactly `QUANT`.
QString RetRec(const QString& Rec, int QUANT);
QString RetZero(const QString& ZEROS, int QUANT);
QString RetSpace(const QString& Space, int QUANT);

// Which duplicate query a load prints through: notes of companies outside FRIG and SOAP the
// generic one; loads without butcher-dealer orders or distribution "C" the method-C one, or the
// one without titles when the first note's load still has butcher-dealer orders; else the
// butcher-dealer one.
enum class TextoDuplicata { Impressao_Duplicata, MetodoC, SemTitulo, Marchant };
TextoDuplicata RegraDuplicata(bool frig, bool carga_marchant, bool lista_vazia, int marchant_primeira_carga);

class TF_Nota_Faturada : public velmo::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada(Form* owner = nullptr);

    platform::db::Query *Q_Nota_Fiscal, *Q_Total, *Q_Peso_Romaneio, *Q_Parametros, *Q_VerificaMarchant,
        *Q_VerificaDistribuicao, *Q_Distribuido;
    // The load's carrier among the "TRAN" companies; the load's notes without a freight bill.
    platform::db::Query *Q_Romaneio, *Q_VerificaFreteCTRC;
    // The print routines' working queries; they replace the texts and open them.
    platform::db::Query *Q_Imprime_Nota, *Q_Item_Nota, *Q_Observacao, *Q_Fatura, *Q_Frete, *Q_Resumo, *Q_PesoNota,
        *Q_VerificaPauta;
    platform::db::Query* Q_Item_Nota_Dastrova = nullptr;
    // The other customer groups' layouts: Brinmora's item rows, Gelmaro's and Ostravel's observation
    // lines, Weskal's freight totals and states, the second group's titles and ICMS reduction.
    platform::db::Query *Q_Item_Nota_Brinmora = nullptr, *Q_Obs_Tesmor = nullptr, *Q_Nota_Farinha = nullptr,
                        *Q_PesquisaEmpresa = nullptr, *Q_TituloNota = nullptr, *Q_VerificaReducao = nullptr;
    // Gelmaro's and Ostravel's item rows: products, then the discount and observation rows (key 0).
    platform::db::Query* Q_Item_Pedido = nullptr;
    // The duplicate queries, whose texts come with the duplicate routines; FormShow copies the
    // one of the load into sql_impressao_duplicata.
    platform::db::Query *Q_Impressao_Duplicata, *Q_Impressao_Duplicata_MetodoC, *Q_Duplicata_Marchant,
        *Q_DuplicataSemTitulo;
    // Ostravel's titles of the notes under key 1, and a title's remark rows (Dastrova).
    platform::db::Query *Q_Impressao_Duplicata_Ostravel, *Q_Titulo_Observacao;
    platform::db::UpdateSql Upd_Nota_Fiscal;
    platform::ui::DataSource* DS_Nota_Fiscal;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton *B_Desfazer, *b_imprime_nota, *b_imprime_boleto, *b_imprime_duplicata, *b_Selecionar,
        *b_volumes, *b_Exportacao_Frete, *SpeedButton2, *SpeedButton1, *b_ordem_entrega;
    platform::ui::SpeedButton *b_Adiciona, *b_modifica, *b_excluir, *b_Cancelar, *b_receituario;
    platform::ui::Label *Label3, *Label4, *DBText1;
    platform::ui::PopupMenu* PopupMenu2;
    platform::ui::MenuItem *Adiciona1, *Modifica1, *Exclui2, *Cancela1, *NotaFiscal1, *Boleto1, *SelecionarTodos1,
        *Duplicata1, *Legenda1;

    // The print context the invoice and duplicate routines reach through this screen.
    QString sql_impressao, clausula_in, sql_impressao_duplicata, forma_faturamento;
    double controla_formulario = 0;
    qint64 numero_nota_inicial = 0, v_numero_aux = 0;
    int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0, num = 0;
    QString v_aux, CondEspeciais, extenso, texto1, texto2, texto3;
    bool VerificouCondEspeciais = false;
    QFile F;  // a routine's scratch print file
    platform::print::DotMatrixPrinter *RDprint, *RDprint1, *RDprint2, *RDprint3, *RDprint4, *RDPrintDup, *RDReceituario;
    rtl::TExtenso Extenso1, Extenso2;
    platform::ui::DialogoImpressao PrintDialog1;
    QString RetRec(const QString& Rec, int QUANT) const { return invoicing::RetRec(Rec, QUANT); }
    QString RetZero(const QString& ZEROS, int QUANT) const { return invoicing::RetZero(ZEROS, QUANT); }
    QString RetSpace(const QString& Space, int QUANT) const { return invoicing::RetSpace(Space, QUANT); }
    // Writes `num` empty lines to F; a file not open for writing raises EInOutError.
    void pula_linha(QObject* Sender);
    bool Permite_Cancelar = false;
    int novo_registro = 0;
    qint64 numero_nota = 0;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void Ativa_Query(double Sequencial_Romaneio);
    // "Gerar CTRC" while a valid note of the load has no freight bill, else "CTRC".
    void AtualizaBotaoCTRC();
    void PosicionaReceituario();
    void CalculaPeso();
    void Q_Nota_FiscalAfterScroll(platform::db::DataSet& ds);
    void b_SelecionarClick(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    // Manual notes ("faturamento_manual" 1): through the outgoing-note detail screen.
    void b_AdicionaClick(QObject* sender);
    void b_modificaClick(QObject* sender);
    void Q_Nota_FiscalAfterInsert(platform::db::DataSet& ds);
    void Q_Nota_FiscalBeforePost(platform::db::DataSet& ds);
    void Q_Nota_FiscalAfterPost(platform::db::DataSet& ds);
    // Taking back what billing produced (cancellation, undo, delete with its hooks) and the body
    // observation of the selected notes.
    void b_CancelarClick(QObject* sender);
    void B_DesfazerClick(QObject* sender);
    void b_excluirClick(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void Q_Nota_FiscalBeforeDelete(platform::db::DataSet& ds);
    void Q_Nota_FiscalAfterDelete(platform::db::DataSet& ds);
    // Printing the ticked notes: the invoices (numbered, handed to the NF-e emitter or to the
    // configured routine), their duplicates and the load's delivery order.
    void b_imprime_notaClick(QObject* sender);
    void b_imprime_duplicataClick(QObject* sender);
    void b_ordem_entregaClick(QObject* sender);
    // The volume counts of the listed notes, in their own screen on this list.
    void b_volumesClick(QObject* sender);
    // The slips of the load's notes, in the slip screen.
    void b_imprime_boletoClick(QObject* sender);
    // Freight bills of the ticked notes: generated while a valid note of the load has none, else
    // edited or generated from the options dialog.
    void b_Exportacao_FreteClick(QObject* sender);
    // The prescriptions of the ticked notes: issued for an agronomist where a note has none yet,
    // listed in their own screen, and printed from there on the pre-printed form.
    void b_receituarioClick(QObject* sender);
    void Imprime_Receituario();
    platform::db::Query* Q_Receituario;
    // The order's notes and the sum of its receivable titles (the value check of a reprint).
    platform::db::Query *Q_ConferePedido, *Q_ConfereTitulo;
    // The document without fiscal validity of the notes under key 0 whose category asks for it.
    platform::db::Query *Q_Doc, *Q_Tit, *Q_Item;
    platform::print::Relatorio* ppReport_Doc = nullptr;
    platform::print::ElementoRelatorio* ppImage2 = nullptr;
    int ppImage2Tag = 0;
    void ppReport_DocBeforePrint();
    void ppHeaderBand2BeforePrint();
    void ppReport_DocPrintingComplete();
    // The load's delivery order, the report the billing screen prints too.
    billing::OrdemCarregamento* OrdemEntrega = nullptr;
    // The billing screen's current load has butcher-dealer orders or is distributed ("C").
    bool CargaMarchantAtual() const;
    double RomaneioAtual() const { return romaneio(); }
    // The outgoing-note detail screen, when this build has it (owned by this screen).
    QPointer<velmo::TDetailGrid> F_Faturamento_Nota_Saida;

private:
    bool frig_ = false;
    bool agri_ = false;  // the first note's company is of branch "AGRI"
    bool carga_marchant_ = false;
    bool algo_distribuido_ = false;
    bool exclusaoFrig_ = false;  // the note being deleted belongs to a FRIG or SOAP company
    QVariant pedidoAntesDaInclusao_;
    double romaneio() const;
    QString auditoria(const QString& acao) const;
    // A value that the order's titles do not add up to: asks (or, locked, only tells) and
    // aborts unless the user goes on.
    void ConfereValorTitulos(const QVariant& pedido);
    void MostraDocumentoSemValidade();
    void montaDocumentoSemValidade();
};

extern platform::ui::GlobalForm<TF_Nota_Faturada> F_Nota_Faturada;

// Registers the screen under its name, so that the billing screen creates it.
void RegistraNotaFaturada();

}  // namespace invoicing

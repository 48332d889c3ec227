#pragma once
// The receivable-title list over VELMO_FIN.TITULO_RECEBER with every computed column, its update
// object, filters, order, ticks and colours; its detail (a title added from a note is linked to the
// invoiced-notes screen's current note) edits the list's current row.
// Created by name (velmo::telas::kTituloReceberNovo) with an owner; the caller frees it.
#include <QDate>
#include <QVariant>

#include <functional>

#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace receivables {

class TF_Titulo_Receber_Novo_Detalhe;

// "Títulos a Receber": the titles of the permitted companies by state (open, settled, overdue),
// company, one of 22 fields or a due-date period, sorted by the grid's columns (the query is
// reopened in that order), ticked for slips and coloured by state. Unshown, it is the entry
// through which other screens insert, change or view one title.
class TF_Titulo_Receber_Novo : public velmo::TF_EntryGrid2, public velmo::telas::ListaTitulosReceber {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(Form* owner = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    // The field choice's items ("&Campo"), by their two-digit index.
    enum Campo {
        cNumeroTitulo, cChave, cCodigoEspecie, cNumeroTituloBanco, cFavorecido, cNomeFantasia, cNotaSaida, cDataEmissao,
        cDataVencimento, cVencimentoOriginal, cDataBaixa, cValor, cAgente, cEmpenho, cBordero, cCodigoCliente, cInvoice,
        cOrdemVenda, cReferenciaFrigorifico, cReferenciaCliente, cBoletoGerado, cPeriodo
    };

    // The query text as designed; every search starts from it.
    QString sql_anterior;
    // The ORDER BY list of the grid's sorted columns; empty: no order.
    QString OrdenacaoCxGrid;
    bool fg_OrdenacaoGrid = false;
    // On while ticks change: the save rules and their after-save work are skipped.
    bool vSelecao = false;
    qint64 id_adiantamento_fornecedor = 0;
    int BoletosNovos = 0;
    QString ImprimeVisualiza, ImpressaoBoletoJustificativa;
    QDate ImpressaoBoletoDataBase;
    int ImpressaoBoletoValorDocumento = 0;

    platform::db::Query *Q_Empresa, *Q_Titulo_Receber;
    platform::db::UpdateSql Upd_Titulo_Receber;
    platform::ui::DataSource *DS_Empresa, *DS_Titulo_Receber;
    platform::ui::Grid* view_TituloReceber;
    TF_Titulo_Receber_Novo_Detalhe* Detalhe = nullptr;

    platform::ui::Panel *Panel_Filtro, *Panel_Periodo, *Panel_Selecao;
    platform::ui::CheckBox *cbAbertos, *cbLiquidados, *cbVencidos, *cbOpcoesFiltragem;
    platform::ui::DBLookupComboBox* lcEmpresa;
    platform::ui::ComboBox *cbCampo, *cbOperador;
    platform::ui::RadioGroup* rgCaixa;
    platform::ui::Edit* edConteudo;
    platform::ui::DateEdit *deDataInicial, *deDataFinal;
    platform::ui::Button *B_Pesquisa, *B_SelecionarTodos, *B_DesmarcarTodos, *B_InverterSelecao;
    platform::ui::SpeedButton *b_exportar, *b_Boleto;
    platform::ui::MenuItem* Exportar1;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void B_PesquisaClick(QObject* sender);
    void cbCampoChange(QObject* sender);
    void edConteudoExit(QObject* sender);
    void lcEmpresaChange(QObject* sender);
    void EstadoClick(platform::ui::CheckBox* caixa);
    void view_TituloReceberSortingChanged(platform::ui::Grid& grid);
    void b_exportarClick(QObject* sender);
    // The title's one-page report "Título a Receber Manual" on a reference day; with GeraArquivo 1
    // it is made a PDF and stored as the title's approval report (in the caller's transaction
    // when one is open). A key of no title does nothing.
    void GeraRelatorio(const QVariant& Chave, const QDate& Data, int GeraArquivo);
    // "Listagem de Títulos a Receber" (A4) over the list as it stands, shown in the preview.
    void ImprimeListagem();
    // The slip run of the ticked titles; the button shows once the run is registered.
    void b_BoletoClick(QObject* sender);
    void B_SelecionarTodosClick(QObject* sender);
    void B_DesmarcarTodosClick(QObject* sender);
    void B_InverterSelecaoClick(QObject* sender);
    // The "Gerado" ellipsis of a title whose slip failed: the inconsistency screen on it.
    std::function<void(qint64 titulo)> AbreInconsistencias;

    // Switches the query's blocks for the parameters and the filter bar, and sets its order
    // (before every open). A text that is no number or date for its field raises the
    // conversion error; the query then stays closed.
    void MontaConsulta();

    // Closes the title query and opens it for a company and title (0: all) by the three flags.
    void AbreTitulos(const QVariant& empresa, const QVariant& chave, const QString& aberto, const QString& liquidado,
                     const QString& vencido);

    // Whether the issue date of the row may be typed: a new row of origin "D" while the accounting
    // parameter "p$dias_emissao_titulo_avulso" gives a window of days.
    bool habilitarDataEmissao(platform::db::DataSet& ds);
    // The search back at its start (company 0, only "Abertos", first field, no text), run again.
    void ReiniciaPesquisa();

    // The title dataset's events: a new title's defaults; the rules a title passes before it is
    // written (each refusal a message then a silent abort, nothing written); after the post its
    // link to the invoiced-notes screen's note and its due date moved to a business day; after
    // edit, the origins that may still be chosen.
    void Q_Titulo_ReceberBeforePost(platform::db::DataSet& ds);
    void Q_Titulo_ReceberAfterPost(platform::db::DataSet& ds);
    void Q_Titulo_ReceberAfterEdit(platform::db::DataSet& ds);

    void NovoTitulo(const velmo::telas::NovoTituloReceber& titulo) override;
    void NovoTituloDigitado(const QVariant& empresa) override;
    void AlteraTitulo(const velmo::telas::AlteraTituloReceber& titulo) override;
    void ConsultaTitulo(const velmo::telas::AlteraTituloReceber& titulo) override;

    // Up while the slip run passes over the rows in code: the detail's history follows the row
    // the list ends on, once, not every row passed.
    bool PassandoPelasLinhas = false;

private:
    void Q_Titulo_ReceberAfterInsert(platform::db::DataSet& ds);
    // Index, issue date, species, exchange rate, currency symbol and the local company's name of a new row.
    void padroesDoNovoTitulo(platform::db::DataSet& ds);
    void regrasDeGravacao(platform::db::DataSet& ds);
    void Q_Titulo_ReceberAfterOpen(platform::db::DataSet& ds);
    void abreComOrdem();
    void marca(int como);  // 1 ticks, 0 unticks, -1 flips every shown row
    velmo::telas::NovoTituloReceber novo_;
    bool novoPorChamador_ = false;
    bool ajustandoEstados_ = false;
    bool marcando_ = false;  // the tick buttons are passing over the rows
    QString marcaAntes_;  // the tick as the row's edit found it
};

// The slip run of the list's ticked titles, registered at start-up by the slips' module.
std::function<void(TF_Titulo_Receber_Novo&)>& GeraBoletosDaLista();

// The listed titles as the export writes them: the header, then one line per row of the
// dataset in its order, each ended by CR LF, no value quoted.
QString TextoExportacaoTitulos(platform::db::DataSet& titulos);

// The operators offered for a field item.
QStringList OperadoresDoCampo(int campo);
// The order mark of a title query: an ORDER BY of a text without the mark is cut with what
// follows it (a closing ") X" is put back after the mark), the mark appended on its own line;
// then a non-empty list replaces the mark as " ORDER BY " list "  ".
QString AplicaOrdenacao(const QString& sql, const QString& ordenacao);
// The ORDER BY list the title list opens with: the grid's order (the due date when none), then the key.
QString OrdemDaLista(const QString& daGrade);
// The ORDER BY list of a grid's sort: field " ASC" or " DESC ", joined by ",".
QString OrdenacaoDaGrade(const platform::ui::Grid& grid);

extern platform::ui::GlobalForm<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

// Registers the list and its title detail under their names.
void RegistraTituloReceberNovo();

}  // namespace receivables

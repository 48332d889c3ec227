/*
 * Runs the purchase-note list: it builds the queries, wires their events, creates the note screen
 * and opens the notes for a company or a single key. The constructor binds wide default filters
 * without opening the notes in its own body. AbreNotas closes the query, resets the filters, binds
 * the key and opens it again. After each opening, the handler loads configuration and company
 * parameters and then applies the display formats and masks that depend on them.
 */
#include "purchase/U_Nota_Entrada_Novo.h"

#include "edoc/U_eDocServidor.h"
#include "frame/MontagemTela.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Novo"));
    setWindowTitle(QStringLiteral("Notas Entrada"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    // The global is set before the rest is built, so code run from this constructor can already
    // reach the form through it.
    F_Nota_Entrada_Novo = this;
    Q_Nota_Entrada = velmo::CriaConsulta(this, "Q_Nota_Entrada", Q_Nota_Entrada_SQL);
    velmo::LigaAtualizacao(*Q_Nota_Entrada, Upd_Nota_Entrada, Upd_Nota_Entrada_Insert_SQL, Upd_Nota_Entrada_Modify_SQL,
                           Upd_Nota_Entrada_Delete_SQL);
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(velmo::RetornaEmpresa());
    // A null key means no single note is asked for; AbreNotas binds the same null when its chave
    // is not positive.
    Q_Nota_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(QVariant());
    Q_Nota_Entrada->AfterInsert = [this](DataSet& d) { Q_Nota_EntradaAfterInsert(d); };
    Q_Nota_Entrada->BeforePost = [this](DataSet& d) { Q_Nota_EntradaBeforePost(d); };
    Q_Nota_Entrada->AfterPost = [this](DataSet& d) { Q_Nota_EntradaAfterPost(d); };
    Q_Nota_Entrada->BeforeDelete = [this](DataSet& d) { Q_Nota_EntradaBeforeDelete(d); };
    Q_Nota_Entrada->AfterOpen = [this](DataSet& d) { Q_Nota_EntradaAfterOpen(d); };
    Q_Nota_Entrada->AfterScroll = [this](DataSet& d) { Q_Nota_EntradaAfterScroll(d); };
    Q_Empresa = velmo::CriaConsulta(this, "Q_Empresa", Q_Empresa_SQL);
    Q_ConfigVelmo = velmo::CriaConsulta(this, "Q_ConfigVelmo", Q_ConfigVelmo_SQL);
    Q_NotaEntradaParametro = velmo::CriaConsulta(this, "Q_NotaEntradaParametro", Q_NotaEntradaParametro_SQL);
    Q_MultiCTE = velmo::CriaConsulta(this, "Q_MultiCTE", Q_MultiCTE_SQL);
    // The ticks live in the list only.
    Q_ImportaXML = velmo::CriaConsulta(this, "Q_ImportaXML", Q_ImportaXML_SQL);
    // Edits are held in the dataset's cache instead of being written to the database as each row
    // is posted.
    Q_ImportaXML->CachedUpdates = true;
    Q_ImportaXML->BeforeOpen = [this](DataSet& d) { Q_ImportaXMLBeforeOpen(d); };
    Q_ImportaXML->AfterOpen = [this](DataSet& d) {
        // Row styles kept for the previous result are dropped, since the new rows need not be the
        // same ones.
        estiloLinhas_.clear();
        d.FieldByName(QStringLiteral("VALORTOTAL")).DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    Q_ParametrosEDoc = velmo::CriaConsulta(this, "Q_ParametrosEDoc", Q_ParametrosEDoc_SQL);
    Q_ParametrosEDoc->BeforeOpen = [this](DataSet& d) { Q_ParametrosEDocBeforeOpen(d); };
    MainTable = Q_Nota_Entrada;
    DS_Nota_Entrada = new DataSource(this, QStringLiteral("DS_Nota_Entrada"), Q_Nota_Entrada);
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);

    criaLista();
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    criaAcoes();
    criaMultiCTe();
    Q_Nota_Entrada->BeforeOpen = [this](DataSet& d) { Q_Nota_EntradaBeforeOpen(d); };
    // Gives the situation and date parameters a value from the start, the same wide setting that
    // AbreNotas uses.
    listaTudo();

    // The note screen lives with the module.
    Form::Create<TF_Nota_Entrada_Detalhe_Novo>(this, this);
}

// The note screen goes with the module, as its child.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() = default;

// Read from the global holder, not from a member, so the result can be null when the note screen
// does not exist.
TF_Nota_Entrada_Detalhe_Novo* TF_Nota_Entrada_Novo::Detalhe() const { return F_Nota_Entrada_Detalhe_Novo.get(); }

// Gives an empty value until Q_ConfigVelmo is open and has a row; toInt then yields 0, which
// matches no country test.
QVariant TF_Nota_Entrada_Novo::CODIGO_PAIS_EMPRESA() const {
    if (!Q_ConfigVelmo->Active() || Q_ConfigVelmo->IsEmpty()) return {};
    return Q_ConfigVelmo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).Value();
}

// Opens one note or a company's whole list. AbreNotas(3, 500) binds company 3 and key 500;
// AbreNotas(3, 0) binds company 3 and a null SEQUENCIAL_NOTA_ENTRADA, so zero and negative keys
// both mean no particular note.
void TF_Nota_Entrada_Novo::AbreNotas(qint64 empresa, qint64 chave) {
    Q_Nota_Entrada->Close();
    // One note through the key's block too: a kept plan of the statement then reads the note by
    // its key instead of scanning the company's notes. The opening before may have switched the
    // blocks off.
    velmo::HabilitaBlocoSQL(*Q_Nota_Entrada, {QStringLiteral("CHAVE"), QStringLiteral("DATA")}, true);
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_Nota_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave > 0 ? QVariant(chave) : QVariant());
    listaTudo();
    // Must come after listaTudo, which calls chaveZero; binding CHAVE earlier would put the key at
    // risk of being reset.
    if (chave > 0) Q_Nota_Entrada->ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    Q_Nota_Entrada->Open();
}

// Another screen opening notes wants them whatever their date and situation.
void TF_Nota_Entrada_Novo::listaTudo() {
    // All eight situation flags are set, because parameters keep their values between openings and
    // one left from an earlier filter would hide notes.
    for (const char* f : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO", "FECHADA", "CANCELADA", "DENEGADA"})
        Q_Nota_Entrada->ParamByName(QString::fromLatin1(f)).setValue(QStringLiteral("S"));
    chaveZero();
    Q_Nota_Entrada->ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setValue(1);
}

// Returns 0 when nothing is selected, so callers test for a value above 0 before using it as a
// company.
qint64 TF_Nota_Entrada_Novo::empresaEscolhida() const {
    const QVariant k = Combo_Empresa->KeyValue();
    return k.isNull() ? 0 : k.toLongLong();
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(DataSet&) {
    // Opened once and kept. It has to come before the country test at the end of this method,
    // which reads from it.
    if (!Q_ConfigVelmo->Active()) Q_ConfigVelmo->Open();
    // The parameters follow the company in the combo or, failing that, the one from
    // RetornaEmpresa. With the combo at 0 and RetornaEmpresa giving 3, those of company 3 are
    // loaded.
    const qint64 empresa = empresaEscolhida() > 0 ? empresaEscolhida() : velmo::RetornaEmpresa().toLongLong();
    // Reopened each time because the chosen company may have changed since the last opening.
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_NotaEntradaParametro->Open();
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO"})
        if (auto* f = Q_Nota_Entrada->FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    for (const char* c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
        if (auto* f = Q_Nota_Entrada->FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    if (auto* f = Q_Nota_Entrada->FindField(QStringLiteral("VALOR_TITULO"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    // The mask has 44 digit places, the length of an access key.
    Q_Nota_Entrada->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).EditMask =
        QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    // Paraguay numbers documents by the company's own mask.
    if (CODIGO_PAIS_EMPRESA().toInt() == 5860 && !Q_NotaEntradaParametro->IsEmpty()) {
        const QString mascara = Q_NotaEntradaParametro->FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
        auto& numero = Q_Nota_Entrada->FieldByName(QStringLiteral("NOTA_ENTRADA"));
        // One mask serves both display and typing. Without a parameter row the field keeps its own
        // format.
        numero.DisplayFormat = mascara;
        numero.EditMask = mascara;
    }
}

}  // namespace purchase

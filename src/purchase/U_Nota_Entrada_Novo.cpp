#include "purchase/U_Nota_Entrada_Novo.h"

#include "frame/MontagemTela.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "freight/U_MultiCTe.h"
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

namespace {
QString textoNota(const char* t) { return QString::fromUtf8(t); }
platform::db::Field& campoNota(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
}  // namespace

TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Novo"));
    setWindowTitle(QStringLiteral("Notas Entrada"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Nota_Entrada_Novo = this;
    Q_Nota_Entrada = velmo::CriaConsulta(this, "Q_Nota_Entrada", Q_Nota_Entrada_SQL);
    velmo::LigaAtualizacao(*Q_Nota_Entrada, Upd_Nota_Entrada, Upd_Nota_Entrada_Insert_SQL, Upd_Nota_Entrada_Modify_SQL,
                           Upd_Nota_Entrada_Delete_SQL);
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(velmo::RetornaEmpresa());
    Q_Nota_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(QVariant());
    Q_Nota_Entrada->AfterInsert = [this](DataSet& d) { Q_Nota_EntradaAfterInsert(d); };
    Q_Nota_Entrada->BeforePost = [this](DataSet& d) { Q_Nota_EntradaBeforePost(d); };
    Q_Nota_Entrada->AfterOpen = [this](DataSet& d) { Q_Nota_EntradaAfterOpen(d); };
    Q_Nota_Entrada->AfterScroll = [this](DataSet& d) { Q_Nota_EntradaAfterScroll(d); };
    Q_Empresa = velmo::CriaConsulta(this, "Q_Empresa", Q_Empresa_SQL);
    Q_ConfigVelmo = velmo::CriaConsulta(this, "Q_ConfigVelmo", Q_ConfigVelmo_SQL);
    Q_NotaEntradaParametro = velmo::CriaConsulta(this, "Q_NotaEntradaParametro", Q_NotaEntradaParametro_SQL);
    Q_MultiCTE = velmo::CriaConsulta(this, "Q_MultiCTE", Q_MultiCTE_SQL);
    // The ticks live in the list only.
    Q_ImportaXML = velmo::CriaConsulta(this, "Q_ImportaXML", Q_ImportaXML_SQL);
    Q_ImportaXML->CachedUpdates = true;
    Q_ImportaXML->BeforeOpen = [this](DataSet& d) { Q_ImportaXMLBeforeOpen(d); };
    Q_ImportaXML->AfterOpen = [this](DataSet& d) {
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
    Q_Nota_Entrada->BeforeOpen = [this](DataSet& d) { Q_Nota_EntradaBeforeOpen(d); };
    listaTudo();

    // The note screen lives with the module.
    Form::Create<TF_Nota_Entrada_Detalhe_Novo>(this, this);
}

// The note screen goes with the module, as its child.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() = default;

TF_Nota_Entrada_Detalhe_Novo* TF_Nota_Entrada_Novo::Detalhe() const { return F_Nota_Entrada_Detalhe_Novo.get(); }

QVariant TF_Nota_Entrada_Novo::CODIGO_PAIS_EMPRESA() const {
    if (!Q_ConfigVelmo->Active() || Q_ConfigVelmo->IsEmpty()) return {};
    return Q_ConfigVelmo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).Value();
}

void TF_Nota_Entrada_Novo::AbreNotas(qint64 empresa, qint64 chave) {
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_Nota_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave > 0 ? QVariant(chave) : QVariant());
    listaTudo();
    Q_Nota_Entrada->Open();
}

// Another screen opening notes wants them whatever their date and situation.
void TF_Nota_Entrada_Novo::listaTudo() {
    for (const char* f : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO", "FECHADA", "CANCELADA", "DENEGADA"})
        Q_Nota_Entrada->ParamByName(QString::fromLatin1(f)).setValue(QStringLiteral("S"));
    chaveZero();
    Q_Nota_Entrada->ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setValue(1);
}

qint64 TF_Nota_Entrada_Novo::empresaEscolhida() const {
    const QVariant k = Combo_Empresa->KeyValue();
    return k.isNull() ? 0 : k.toLongLong();
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(DataSet&) {
    if (!Q_ConfigVelmo->Active()) Q_ConfigVelmo->Open();
    const qint64 empresa = empresaEscolhida() > 0 ? empresaEscolhida() : velmo::RetornaEmpresa().toLongLong();
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_NotaEntradaParametro->Open();
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO"})
        if (auto* f = Q_Nota_Entrada->FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    for (const char* c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
        if (auto* f = Q_Nota_Entrada->FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    if (auto* f = Q_Nota_Entrada->FindField(QStringLiteral("VALOR_TITULO"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    Q_Nota_Entrada->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).EditMask =
        QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    // Paraguay numbers documents by the company's own mask.
    if (CODIGO_PAIS_EMPRESA().toInt() == 5860 && !Q_NotaEntradaParametro->IsEmpty()) {
        const QString mascara = Q_NotaEntradaParametro->FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
        auto& numero = Q_Nota_Entrada->FieldByName(QStringLiteral("NOTA_ENTRADA"));
        numero.DisplayFormat = mascara;
        numero.EditMask = mascara;
    }
}

void TF_Nota_Entrada_Novo::B_NovoClick(QObject*) {
    if (empresaEscolhida() <= 0) {
        MessageBox(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
        Combo_Empresa->SetKeyValue(velmo::RetornaEmpresa());
        FocaSePuder(Combo_Empresa);
        rtl::Abort();
    }
    auto* d = Detalhe();
    d->DBEdit5->setEnabled(true);
    SetColor(d->DBEdit5, clWindow());
    d->b_empresa->setEnabled(true);
    d->DBDateEdit1->setEnabled(true);
    d->dbDataEmissao->setEnabled(true);
    d->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(QObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    PreparaTelaAlteracao();
    Detalhe()->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::PreparaTelaAlteracao() {
    auto* d = Detalhe();
    d->DBEdit5->setEnabled(false);
    SetColor(d->DBEdit5, clMenu());
    d->b_empresa->setEnabled(false);
    d->DBDateEdit1->setEnabled(false);
    d->PageControl1->SetActivePage(d->TabSheetItens);
    velmo::NotaGeradaPorXML = false;
    d->HabilitaFornecedorOuCliente(int(Q_Nota_Entrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger()));
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(QObject*) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    Detalhe()->ExcluiRegistro(Q_Nota_Entrada);
}

// A new note: its key, the company chosen (the session's for "<Todas>"), open, typed by hand,
// entered today, zero amounts.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(DataSet& d) {
    campoNota(d, "TIPO_FRETE").SetValue(QStringLiteral("C"));
    for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL"}) campoNota(d, c).SetValue(0);
    campoNota(d, "SEQUENCIAL_NOTA_ENTRADA").SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_nota_entrada")));
    const qint64 empresa = empresaEscolhida() > 0 ? empresaEscolhida() : velmo::RetornaEmpresa().toLongLong();
    campoNota(d, "CODIGO_EMPRESA").SetValue(empresa);
    Sql consulta(Q_EmpresaNota_SQL, {{"CODIGO_EMPRESA", empresa}});
    auto& e = consulta.Open();
    if (!e.IsEmpty()) {
        campoNota(d, "RAZAO_SOCIAL_EMPRESA").SetValue(e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
        campoNota(d, "UF_EMPRESA").SetValue(e.FieldByName(QStringLiteral("UF")).Value());
        campoNota(d, "CODIGO_PAIS").SetValue(e.FieldByName(QStringLiteral("CODIGO_PAIS")).Value());
        if (e.FieldByName(QStringLiteral("CODIGO_PAIS")).AsInteger() == 598) campoNota(d, "SERIE").SetValue(QStringLiteral("A"));
    }
    campoNota(d, "CONFERIDA").SetValue(QStringLiteral("N"));
    campoNota(d, "DATA_ENTRADA").SetValue(QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)));
    for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO",
                          "TRANSFERENCIA", "IMPORTADA", "RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO", "VALOR_RESSARCIMENTO"})
        campoNota(d, c).SetValue(0);
    campoNota(d, "SITUACAO").SetValue(QStringLiteral("A"));
    campoNota(d, "DESCRICAO_SITUACAO").SetValue(QStringLiteral("ABERTA"));
    campoNota(d, "ORIGEM").SetValue(QStringLiteral("M"));
    campoNota(d, "CODIGO_INDICE").SetValue(1);
    campoNota(d, "TIPO_DOCUMENTOS_RELACIONADOS").SetValue(QStringLiteral("NE"));
    if (auto* t = Detalhe()) t->HabilitaFornecedorOuCliente(0);
}

// The checks before the header is stored, in their order; each refusal leaves the row as typed.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(DataSet& d) {
    auto* tela = Detalhe();
    // An access key whose document the tax authority does not report authorised (cancelled,
    // denied, unknown ...).
    const QString erroChave = tela ? tela->ErroChaveAcessoSefaz.trimmed() : QString();
    const QString chave = campoNota(d, "CHAVE_ACESSO_NFE").AsString();
    if (!erroChave.isEmpty() && erroChave != QLatin1String("N") && erroChave != QLatin1String("AUTORIZADA") && !chave.trimmed().isEmpty())
        Recusa(textoNota("Não é permitido gravar essa Nota com a Chave de acesso ") + chave + textoNota(" pois ela se encontra com a situação ") +
                   erroChave + textoNota(", na SEFAZ! Por favor,verifique! "),
               MsgDlgType::mtError);
    // The category: active for a new note, and open to the user.
    const auto& categoria = campoNota(d, "SEQUENCIAL_CATEGORIA_ENTRADA");
    if (!categoria.IsNull()) {
        Sql consulta(Q_CategoriaNota_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria.Value()}});
        auto& cat = consulta.Open();
        if (!cat.IsEmpty()) {
            const bool ativa = cat.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 1;
            if (!ativa && d.State() == platform::db::DataSetState::Insert) Recusa(textoNota("Categoria informada não está ativa!"));
            if (!ativa || cat.FieldByName(QStringLiteral("PERMITIDA")).AsInteger() != 1)
                Recusa(textoNota("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"));
        }
    }
    if (!tela) return;
    // Purchase orders issued after the note.
    if (tela->validar_emissao_compra() &&
        Sql(Q_OrdemEmitidaDepoisDaNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota(d, "SEQUENCIAL_NOTA_ENTRADA").Value()},
                                             {"DATA_EMISSAO", campoNota(d, "DATA_EMISSAO").Value()}})
                .Value()
                .toInt() > 0)
        Recusa(textoNota("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"));
    // A cattle category's orders and the expense contract's instalment.
    tela->verificaVinculosCategoria();
    // The cost object the commitment's account implies.
    if (tela->plano_contas_unificado == 1) tela->verifica_conta_contabil(campoNota(d, "CODIGO_EMPENHO").Value());
    // The number of a note the company issues itself, drawn once, inside the save's transaction.
    tela->NumeraNotaPropria();
}

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(qint64 protocolo, const QString& mensagem) {
    freight::GravaLogErroMultiCTE(protocolo, mensagem);
}

}  // namespace purchase

/*
 * Builds the third-generation import screen on top of the second: the constructor adds memory
 * tables, queries, grid columns, warnings and contract fields to the inherited form. A load first
 * clears what the last document left, then completes the header, offers the supplier's open
 * advances as titles and lists the documents a CT-e refers to. These steps share the inherited
 * document fields and the tables RxMTitulos and RxMemoryDocRelacionados, so they depend on the
 * header having been read. ImportaCTe drives the same load, category and save handlers from code,
 * with a global flag that holds back the question about advances. The registration at the end ties
 * the screen to its ways of opening.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <QLayout>

#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::FieldType;
using platform::db::MemTable;
using platform::db::Query;
using platform::db::Sql;
using platform::fiscal::NoXml;
using rtl::Decimal;

// The constructor stores its own instance here, so a second screen created later takes the place
// of the first.
GlobalForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace {

// For literals with accents: in UTF-8 "ã" takes two bytes, which fromLatin1 would turn into two
// wrong characters. Plain ASCII names can go through either.
QString txt(const char* s) { return QString::fromUtf8(s); }

// Callers use this to drop a memory table's rows from the previous document, and to make a query
// run again.
void Reabre(DataSet* t) {
    t->Close();
    t->Open();
}

}  // namespace

// The body extends grids, groups and handlers of the inherited form, so it relies on the base
// constructor having built them.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(Form* owner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(owner, kGeracaoV3) {
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = this;
    // The table belongs to the form and is opened once its fields are defined, so rows can be
    // added straight away. The third value of a field is its text length; numbers and dates pass
    // 0.
    auto tabela = [this](const char* nome, std::initializer_list<std::tuple<const char*, FieldType, int>> campos) {
        auto* t = new MemTable(this);
        t->setObjectName(QString::fromLatin1(nome));
        t->CortaTextos = true;
        for (const auto& [n, tipo, tamanho] : campos) t->AddFieldDef(QString::fromLatin1(n), tipo, tamanho);
        t->Open();
        return t;
    };
    constexpr FieldType N = FieldType::Numeric, S = FieldType::String;
    RxMemoryBO = tabela("RxMemoryBO", {{"ID_BOLETIM_OCORRENCIA_DEV", N, 0}, {"DATA", FieldType::DateTime, 0}, {"SEQUENCIAL_PEDIDO", N, 0},
                                       {"DESC_RECEPCAO_FISICA", S, 3}, {"NF", N, 0}, {"TIPO_DEVOLUCAO", S, 8}});
    RxMemoryOcAnimais = tabela("RxMemoryOcAnimais", {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", N, 0}, {"SEQUENCIAL_NOTA_ENTRADA", N, 0},
                                                     {"ID_ORDEM_COMPRA_GADO", N, 0}, {"PECUARISTA", S, 100}, {"PROPRIEDADE", S, 40},
                                                     {"VALOR_TOTAL", N, 0}});
    // The query stays closed here. Whoever opens it binds its parameters first, as
    // AbreTitulosAdiantamento and insereReferenciado do.
    auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    // Created before the lookup below, which keeps this pointer as its list. If the grid has no
    // such column the index is negative and the lookup is left out.
    Q_FormatoST = consulta("Q_FormatoST", Q_FormatoST_SQL);
    // The withheld ST's format is chosen by its name from the list.
    if (const int formato = cxGrid1DBBandedTableView1->ColumnIndex(QStringLiteral("FORMATO_ICMS_ST_RETIDO")); formato >= 0)
        cxGrid1DBBandedTableView1->Columns()[size_t(formato)].ListLookup =
            GridListLookup{.List = Q_FormatoST, .KeyField = QStringLiteral("ID"), .ListField = QStringLiteral("DESCRICAO")};
    Q_Titulo_Adiantamento = consulta("Q_Titulo_Adiantamento", Q_Titulo_AdiantamentoV3_SQL);
    // Runs after each opening, when the fields can be found. A column the statement doesn't return
    // gives null and is skipped. The format touches the display only: sums and comparisons still
    // read the stored value.
    Q_Titulo_Adiantamento->AfterOpen = [](DataSet& d) {
        for (const char* n : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
            if (auto* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    Q_BuscaNotaEntradaSaida = consulta("Q_BuscaNotaEntradaSaida", Q_BuscaNotaEntradaSaida_SQL);
    DS_Titulo_Adiantamento = new DataSource(this, QStringLiteral("DS_Titulo_Adiantamento"), Q_Titulo_Adiantamento);

    // AdicionaTituloAdiantamento writes this field, which lets the clerk tell an advance from the
    // ordinary titles.
    cxGridTitulos->AddColumn({.Caption = txt("Observação"), .FieldName = QStringLiteral("AdiantamentoDescricao"), .Width = 90});
    cxGridDocReferenciados->AddColumn({.Caption = txt("Tipo Doc."), .FieldName = QStringLiteral("tipo_doc"), .Width = 70});
    // Builds a red, wrapping warning that starts hidden at the foot of the group. It returns panel
    // and label together, because one caller keeps both and the other only the panel.
    auto aviso = [this](const char* nome, const char* rotulo, const char* texto) {
        auto* p = new Panel(grpDocReferenciados, QString::fromLatin1(nome));
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(2, 2, 2, 2);
        auto* r = new Label(p, QString::fromLatin1(rotulo), txt(texto));
        r->setStyleSheet(QStringLiteral("color: #c00000;"));
        r->setWordWrap(true);
        l->addWidget(r);
        p->setVisible(false);
        grpDocReferenciados->layout()->addWidget(p);
        return std::make_pair(p, r);
    };
    std::tie(pnlDocRefNaoEncontrado, lbDocRefNaoEncontrado) = aviso(
        "pnlDocRefNaoEncontrado", "lbDocRefNaoEncontrado", "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada");
    pnlDocRefNaoEncontradoSaida =
        aviso("pnlDocRefNaoEncontradoSaida", "lbDocRefNaoEncontradoSaida", "Documento referenciado como Nota de Saída não autorizado.").first;

    // The entry date decides whether the entry-tax rules are in force for the mapping.
    auto dica = edt_Data->OnChange;
    // The handler already on the field is captured and called first; a bare assignment would lose
    // what the second generation does on a change of date.
    edt_Data->OnChange = [this, dica](QObject* o) {
        if (dica) dica(o);
        HabilitaDesabilitaImpostoEntradaAutomatico();
        HabilitaDesabilitaColunasImpostoAuto();
    };
    criaGruposCategoria();
    ligaTitulos();
    // The expense contract and its instalment's due date, in the group the category shows.
    auto* contrato = gbContratoDespesas->layout();
    contrato->addWidget(new Label(gbContratoDespesas, QStringLiteral("lblContrato"), txt("Contrato")));
    edtContrato = new Edit(gbContratoDespesas, QStringLiteral("edtContrato"));
    edtContrato->setFixedWidth(100);
    contrato->addWidget(edtContrato);
    contrato->addWidget(new Label(gbContratoDespesas, QStringLiteral("lblDataVencimento"), txt("Vencimento Parcela")));
    edtDataVencimento = new DateEdit(gbContratoDespesas, QStringLiteral("edtDataVencimento"));
    edtDataVencimento->setFixedWidth(100);
    contrato->addWidget(edtDataVencimento);
    criaVinculos();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(QObject* sender) {
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(sender);
    // Creation leaves the flag off, which is why ImportaCTe has to raise it after the form exists.
    velmo::ImportacaoXMLEmAndamento = false;
    criaMenuDistribuicao();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(QObject* sender) {
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(sender);
    // Both warnings go down before sinalizaDocumentosReferenciados runs at the end, so a warning
    // from an earlier showing doesn't linger.
    pnlDocRefNaoEncontrado->setVisible(false);
    pnlDocRefNaoEncontradoSaida->setVisible(false);
    vCategoriaServico = 0;
    sinalizaDocumentosReferenciados();
}

// ---- The loader's additions.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::preparaCarga() {
    // The closing closed them all; the new document's items wait for its own category.
    reabreTabelas();
    // Forgets the category of the previous document, so the first one chosen now isn't compared
    // with it.
    old_Categoria = 0;
    Reabre(Q_FormatoST);
    // The emission date is held twice, as dd/MM/yyyy text and in the edit. Both are emptied, or
    // one would still show the last document's date.
    DataEmissao.clear();
    edt_DataEmi->SetDate(QDate());
    Reabre(RxMemoryBO);
    Reabre(RxMemoryOcAnimais);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::completaCabecalho() {
    if (EspecieDocumentoXML == QLatin1String("CTe")) {
        const NoXml ide = DocXMLCTe.Filho("CTe/infCte/ide");
        // In the CT-e layout these are the states where the carriage begins and ends, not those of
        // the issuer or the recipient.
        UFIni = ide.Texto("UFIni");
        UFFim = ide.Texto("UFFim");
    }
    // The order list stands for the second generation's memo, which loading shows again.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC}) w->setVisible(false);
    codFornecNf = codFornec;
    const QVariant uf = Sql(Q_UfEmpresa_SQL, {{"CODIGO_EMPRESA", CodigoEmpresa}}).Value();
    // With no value from the query, the recipient's state already read from the document stays.
    if (uf.isValid()) UfDestinatario = uf.toString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AbreTitulosAdiantamento() {
    auto& q = *Q_Titulo_Adiantamento;
    // Closed first so that Open runs the statement with the new values. The search goes by the
    // issuer's tax number and the company, not by the supplier code.
    q.Close();
    q.ParamByName(QStringLiteral("CGC_FORNECEDOR")).setValue(CNPJEmitente);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
    q.Open();
}

// Returns the total of the advances now among the titles, or zero in an unattended import. A
// single advance is offered directly; several open the selection dialog.
Decimal TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::carregaAdiantamentos() {
    velmo::LimpaClausulaIn(1);
    // Set before the early return below, so the note's total is also known in an unattended
    // import.
    nValotTotalNF = ValorXML(ValorTotal);
    // A hidden import never waits on a question: it takes no advance.
    if (velmo::ImportacaoXMLEmAndamento) return {};
    AbreTitulosAdiantamento();
    auto& q = *Q_Titulo_Adiantamento;
    const int encontrados = q.RecordCount();
    if (encontrados == 1) {
        if (Confirma(txt("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota "
                         "Entrada?"))) {
            // Only an advance paid out can pay the note, as in the choice of several.
            if (q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull())
                MessageDlg(txt("O adiantamento não está liquidado! Efetue a liquidação deste título (") +
                               q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() +
                               txt(") para poder inclui-lo nos Vencimentos desta Nota!"),
                           MsgDlgType::mtError, mbOK);
            else
                AdicionaTituloAdiantamento(q, nValotTotalNF, false);
        }
    } else if (encontrados > 1) {
        if (Confirma(txt("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na "
                         "Nota Entrada?"))) {
            // The dialog gets the note's total as its ceiling. It is freed on both paths, and an
            // exception from it carries on to the caller.
            auto* d = Form::Create<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(this);
            d->rVALOR_TOTAL = nValotTotalNF;
            try {
                d->ShowModal();
            } catch (...) {
                d->Free();
                throw;
            }
            d->Free();
        }
    }
    // Read back from the table instead of being added up on the way, so it covers both branches;
    // if the clerk declines, nothing is added.
    return SomaTitulosAdiantamento();
}

// Appends the advance on the query's current row to the titles and returns the amount used. The
// caller must have the query on the wanted row, and passes as limit what is still to be covered.
Decimal TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaTituloAdiantamento(Query& q, const Decimal& limite, bool fornecedorDoTitulo) {
    const Decimal aberto = q.FieldByName(QStringLiteral("VALOR_ABERTO")).AsDecimal();
    // The smaller of the two counts: with a limit of 1000.00, an advance with 1500.00 open gives
    // 1000.00, and one with 400.00 open gives 400.00.
    const Decimal valor = limite < aberto ? limite : aberto;
    const QVariant titulo = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    auto& t = *RxMTitulos;
    t.Append();
    try {
        // Either the supplier recorded on the title itself, or the issuer of the document being
        // imported.
        if (fornecedorDoTitulo) {
            t.FieldByName(QStringLiteral("Fornecedor")).SetValue(q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
            t.FieldByName(QStringLiteral("RazaoSocial")).SetValue(q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString());
        } else {
            t.FieldByName(QStringLiteral("Fornecedor")).SetValue(codFornec);
            t.FieldByName(QStringLiteral("RazaoSocial")).SetValue(NomeEmitente);
        }
        t.FieldByName(QStringLiteral("Valor")).SetValue(valor.toString());
        t.FieldByName(QStringLiteral("NumeroDuplicata")).SetValue(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
        t.FieldByName(QStringLiteral("DataVencimento")).SetValue(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date());
        t.FieldByName(QStringLiteral("Sequencial")).SetValue(titulo);
        t.FieldByName(QStringLiteral("Aprovado")).SetValue(q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsInteger());
        t.FieldByName(QStringLiteral("SequencialTitulo")).SetValue(titulo);
        // This mark, not the description, is what SomaTitulosAdiantamento looks for.
        t.FieldByName(QStringLiteral("Adiantamento")).SetValue(1);
        t.FieldByName(QStringLiteral("AdiantamentoDescricao")).SetValue(txt("Adiantamento"));
        t.Post();
    } catch (...) {
        // Drops the half-filled row when a field or the Post fails; otherwise the table would stay
        // in edit with an incomplete title.
        if (t.Editing()) t.Cancel();
        throw;
    }
    return valor;
}

// Adds the titles marked as advances: with 300.00 marked, 200.00 unmarked and 150.00 marked it
// returns 450.00. The walk leaves the table's cursor at the end, so a caller that needs a given
// row must find it again.
Decimal TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SomaTitulosAdiantamento() {
    auto& t = *RxMTitulos;
    platform::db::ControlsOff quieto(t);
    Decimal soma;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("Adiantamento")).AsInteger() == 1) soma += t.FieldByName(QStringLiteral("Valor")).AsDecimal();
    return soma;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::carregaDocumentosReferenciados() {
    // The list is rebuilt from nothing, so loading twice doesn't double the rows.
    Reabre(RxMemoryDocRelacionados);
    platform::db::ControlsOff quieto(*RxMemoryDocRelacionados);
    const NoXml inf = DocXMLCTe.Filho("CTe/infCte");
    const NoXml docs = inf.Filho("infCTeNorm/infDoc");
    docs.ParaCada("infNFe", [&](const NoXml& nfe) { insereReferenciado(nfe.Texto("chave"), "NFe"); });
    // Paper notes (the producers' among them) carry no key: the save looks them up by their own data.
    docs.ParaCada("infNF", [&](const NoXml& nf) {
        // The Edit below works on the row this call has just added. Nothing that moves the cursor
        // may come between them.
        insereNFReferenciada(nf);
        auto& r = *RxMemoryDocRelacionados;
        r.Edit();
        // Zero here with a zero sequencial_nota means "not looked up yet". A key that was searched
        // in vain has 1 here instead, so the two cases stay apart.
        r.FieldByName(QStringLiteral("NotaNaoEncontrada")).SetValue(0);
        r.FieldByName(QStringLiteral("sequencial_nota")).SetValue(0);
        r.Post();
    });
    // A complementary CT-e names the CT-e it completes (one or more).
    inf.ParaCada("infCteComp", [&](const NoXml& comp) {
        // The key is the text of the chCTe element itself, hence Texto without a name.
        comp.ParaCada("chCTe", [&](const NoXml& ch) { insereReferenciado(ch.Texto(), "CTe"); });
    });
}

// Adds one row for the key whether or not the note is on record. The especie passed in serves only
// when nothing is found; otherwise the record's own is used.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::insereReferenciado(const QString& chave, const char* especie) {
    auto& q = *Q_BuscaNotaEntradaSaida;
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
    q.Open();
    auto& r = *RxMemoryDocRelacionados;
    auto campo = [&r](const char* n) -> platform::db::Field& { return r.FieldByName(QString::fromLatin1(n)); };
    auto de = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).Value(); };
    r.Append();
    campo("chaveacesso").SetValue(chave);
    if (!q.Eof()) {
        const QDateTime emissao = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
        campo("DataEmissao").SetValue(emissao.isValid() ? emissao.date().toString(QStringLiteral("dd/MM/yyyy")) : QString());
        campo("serie").SetValue(de("SERIE"));
        campo("Nota").SetValue(de("DOCUMENTO"));
        campo("Mod").SetValue(de("CODIGO_MODELO_DOCUMENTO"));
        // A null total becomes an empty text, so that it doesn't read as a note worth zero.
        campo("Valor").SetValue(q.FieldByName(QStringLiteral("VALOR_TOTAL")).IsNull() ? QString()
                                                                                     : q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal().toString());
        campo("especie").SetValue(de("ESPECIE"));
        campo("sequencial_nota").SetValue(de("SEQUENCIAL_NOTA"));
        campo("tipo_doc").SetValue(de("TIPO_DOC"));
        campo("situacao").SetValue(de("SITUACAO"));
        campo("NotaNaoEncontrada").SetValue(0);
    } else {
        // What the key itself says: model, series and number.
        campo("NotaNaoEncontrada").SetValue(1);
        // Positions count from 0 in the 44-digit access key: model at 20 (2 digits), series at 22
        // (3), number at 25 (9). A number part of "000012345" is stored as 12345, while a series
        // of "001" keeps its zeros.
        campo("serie").SetValue(chave.mid(22, 3));
        const QString numero = chave.mid(25, 9);
        bool ok = false;
        const qlonglong n = numero.toLongLong(&ok);
        // If the key is too short or holds other characters there, the conversion fails and the
        // number is left unset instead of becoming 0.
        if (ok) campo("Nota").SetValue(n);
        campo("Mod").SetValue(chave.mid(20, 2));
        campo("especie").SetValue(QString::fromLatin1(especie));
        campo("tipo_doc").SetValue(txt("Não Encon."));
        campo("sequencial_nota").SetValue(0);
        // There is no record to take a status from, so the field is null, not some status value.
        campo("situacao").Clear();
    }
    r.Post();
}

// ---- The unattended freight entry.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ImportaCTe(const velmo::telas::ImportaXmlCTe& p) {
    // Company, state, key and kind are set before the document is read, since the loading steps
    // use the screen's fields and take no arguments.
    CodigoEmpresa = p.codigoEmpresa;
    UfEmpresa = p.ufEmpresa;
    nChaveAcesso = p.chaveAcesso;
    nEspecie = p.especie;
    // The screen's creation cleared it; the caller's run is under way.
    velmo::ImportacaoXMLEmAndamento = true;
    // The parser is switched off while its text is exchanged, so it doesn't go on serving the
    // previous document.
    XMLDocument1.Active = false;
    XMLDocument1.XML = p.xml.toUtf8();
    ExecutaWS(nEspecie);
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
    // The dates follow the load because preparaCarga empties the emission date.
    edt_DataEmi->SetDate(p.dataEmissao);
    edt_Data->SetDate(p.dataEntrada);
    // As the clerk's typing of the date does: the entry date decides the rules' mode.
    HabilitaDesabilitaImpostoEntradaAutomatico();
    edt_CategoriaEntrada->SetValue(double(p.categoriaEntrada));
    // Setting the value from code doesn't leave the field, so the exit handler is called by hand.
    // For a CT-e, leaving the category is what rebuilds the titles.
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
    // The caller's account and cost object go in after the category's exit has run and before the
    // save begins.
    MultiCte_CONTA = p.conta;
    MultiCte_OBJETO_CUSTO = p.objetoCusto;
    MultiCte_DESCR_CONTA_CONTABIL_MC = p.descricaoConta;
    MultiCte_DESCR_OBJETO_CUSTO_MC = p.descricaoObjetoCusto;
    // Saves through the button's own handler, so an unattended entry passes through the same steps
    // as the clerk's.
    B_GravaClick(B_Grava);
}

// ---- Registration.

void RegistraNotaEntradaDeParaV3() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3),
                  [](Form* dono) {
                      // The normal opening starts from the stored supplier documents. The company
                      // is read each time the screen is opened, not once at registration.
                      return AbreDocumentoArmazenado<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
                          dono, Q_DocumentosFornecedorV3_SQL, {{"CODIGO_EMPRESA", velmo::RetornaEmpresa()}});
                  },
                  ModalRule::Modal, {}};
    // ImportaCTe is bound as the hidden intent and ImportaDocumento as the ordinary one. Both rely
    // on createForIntent below, which creates the form without the stored-document step.
    def.TakesHidden(&TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ImportaCTe);
    def.Takes(&TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ImportaDocumento);
    // The freight entry and the import dialog bring their document: nothing to ask first.
    def.createForIntent = [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(dono); };
    // Comes last, when the definition already holds its intents and both ways of creating the
    // form.
    ScreenRegistry::Register(def);
}

}  // namespace purchase

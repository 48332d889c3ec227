// The save of the second-generation import screen: the checks of the entry, the note's header,
// the items merged per material with their taxes, and the closing steps that put the browser and
// the note screen on the new note.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "frame/NumEdit.h"
#include "frame/Rotinas.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "payables/ParcelasTransportadora_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Impostos.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Grava_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DbError;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Field names in this file are plain ASCII, so Latin-1 is enough to decode them. The texts shown
// to the clerk carry accents and must go through TextoGravacao, which reads them as UTF-8; passing
// one through here would garble it.
Field& CampoGravacao(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
QString TextoGravacao(const char* s) { return QString::fromUtf8(s); }

const char kTituloInformacao[] = "Informação";

// A header amount of the document: its text with a decimal point; empty is 0.
Decimal ValorCabecalho(const QString& texto) { return ValorXML(texto); }

// The mark is compared as text: exactly "1" is marked, while an empty or null field, "0" or
// anything else counts as not marked.
bool Marcado(DataSet& d) { return CampoGravacao(d, "AgruparMaterial").AsString() == QLatin1String("1"); }

// The first character of a CFOP read as a number and written back (blanks and leading zeros go).
QChar PrimeiroDigitoCfop(const QString& cfop) {
    // Going through a whole number drops the decimals as well: " 05102" becomes 5102 and gives
    // '5'. A number written back has at least one character, so a blank CFOP that reads as 0 gives
    // '0', which matches none of the digits validaCfopOperacao looks for.
    const QString t = QString::number(qint64(Rotinas::TextoParaValor(cfop, 0.0)));
    return t.isEmpty() ? QChar() : t.at(0);
}

// The text a failure of the save ends with, in the clerk's words: a database error no package
// raised keeps its server text out of the message.
QString TextoFalha(const std::exception& e) {
    // Tested first because an abort is a way of leaving, not an error with a text worth showing;
    // the clerk reads that the operation was cancelled.
    if (dynamic_cast<const rtl::EAbort*>(&e)) return TextoGravacao("Operação cancelada.");
    // Three conditions must hold before the error is reduced to its code: it has a state, the
    // state is not of the P0 class (errors raised by database routines, whose text is written to
    // be read) and serverMessage is empty. A state 23505 then reads "O banco de dados recusou a
    // operação (código 23505).". Any other case falls through to the exception's own message.
    if (auto* d = dynamic_cast<const DbError*>(&e); d && !d->sqlState.isEmpty() && !d->sqlState.startsWith(QLatin1String("P0")) &&
                                                    d->serverMessage.isEmpty())
        return TextoGravacao("O banco de dados recusou a operação (código ") + d->sqlState + QStringLiteral(").");
    // Refusals thrown by the save's own checks as rtl::Exception arrive here and keep their
    // wording.
    return ExceptionMessage(e);
}

// Amounts travel to the database as decimal text, so no binary floating point rounding gets in on
// the way.
QString Texto(const Decimal& v) { return v.toString(); }

// The rate's share of a base, exact (the column keeps the cents).
Decimal Percentual(const Decimal& base, const Decimal& aliquota) { return (base * aliquota).divide(Decimal(100), 10); }

}  // namespace


// ---- The save.

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::textoRecusa(const char* texto) const {
    // The text must begin with the three characters " - ". With the number, nNF is put in front of
    // them; without it, mid(3) cuts them off so that the sentence starts clean. A text lacking
    // that prefix would lose its first three letters in the second case.
    const QString t = TextoGravacao(texto);
    return geracao_.gravacaoNumeroNasRecusas ? nNF + t : t.mid(3);
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::comNumero(const char* texto) const {
    // The same join as textoRecusa, under another switch and with the opposite default: the number
    // is there unless gravacaoRecusasSemNumero asks for its absence. The same rule about the
    // leading " - " holds.
    const QString t = TextoGravacao(texto);
    return geracao_.gravacaoRecusasSemNumero ? t.mid(3) : nNF + t;
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::textoFalhaGravacao(const std::exception& e) { return TextoFalha(e); }

// The result can be null, when this screen was opened without the browser; B_GravaClick tests for
// that before the save.
TF_Nota_Entrada_Novo* TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::navegadorGravacao() const { return F_Nota_Entrada_Novo.get(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaUnidadeGravacao(const QString& unidade) {
    // An empty number takes the place of nNF where this generation words its refusals without it,
    // in line with comNumero.
    validaUnidadeMedida(geracao_.gravacaoRecusasSemNumero ? QString() : nNF, unidade);
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::semUsuarioGravacao() const {
    // Both are needed: a generation that raises its refusals and an XML import under way. With
    // either missing there is a clerk to answer a box, and the refusals show one.
    return geracao_.gravacaoSemUsuarioLevanta && velmo::ImportacaoXMLEmAndamento;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::recusaCaixaGravacao(const QString& texto, const QString& titulo, int flags, QWidget* foco) const {
    // With nobody at the screen a box would hold the import up, so the text travels as an
    // exception to whoever runs it. Code after a call counts on not being reached: gravaItens, for
    // one, reads the fields of a situation right after refusing an empty result.
    if (semUsuarioGravacao()) throw rtl::Exception(texto);
    RecusaCaixa(texto, titulo, flags, foco);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::recusaGravacao(const QString& texto, MsgDlgType tipo, QWidget* foco) const {
    // The counterpart of recusaCaixaGravacao for refusals told with a dialog type instead of a
    // title and flags; unattended, both end in the same exception.
    if (semUsuarioGravacao()) throw rtl::Exception(texto);
    Recusa(texto, tipo, foco);
}

// Saves the document in four stages: checks that write nothing, one transaction that writes the
// note through gravaNota, the move of the source file, and the opening of the stored note. A
// failure in the first two leaves no note; a failure in the last two leaves the note stored, and
// its message says so in other words. geraCustoMedio is cleared here because gravaItens sets it
// again for an item that takes a tax credit, and a value left by an earlier save would carry over.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(QObject*) {
    // 1. The category typed is the note's.
    geraCustoMedio = false;
    // A category box that is empty or reads as 0 leaves the category already set as it was; the
    // check further down then refuses the save.
    const double categoria = Rotinas::TextoParaValor(edt_CategoriaEntrada->text(), 0.0);
    if (categoria != 0) SetSeqCategoriaEntrada(qint64(categoria));

    // 2. Checks 1-4, before anything is written.
    auto recusa = [this](QWidget* foco, const char* texto) {
        // Shared by the header checks. The control passed in is the one the clerk has to correct.
        recusaCaixaGravacao(textoRecusa(texto), TextoGravacao(".:: Informação ::."), MB_OK | MB_ICONINFORMATION, foco);
    };
    // The day is read once, so both dates are measured against the same "today" even when the save
    // runs across midnight.
    const QDate hoje = rtl::Now().date();
    const QDate entrada = edt_Data->Date();
    // Validity needs its own test: an invalid QDate sorts before the valid ones, so the comparison
    // with today on the next line would let a missing date through.
    if (!entrada.isValid()) recusa(edt_Data, " - Operação não realizada! Data Entrada deve ser informada");
    if (entrada > hoje) recusa(edt_Data, " - Operação não realizada! Data Entrada não pode ser superior a data atual.");
    const QDate emissao = edt_DataEmi->Date();
    // One message serves a missing and a future issue date, so both tests share the condition; as
    // above, the comparison alone would not notice the missing one.
    if (!emissao.isValid() || emissao > hoje)
        recusa(edt_DataEmi,
               " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.");
    if (categoria == 0) recusa(edt_CategoriaEntrada, " - Operação não realizada! Categoria de Entrada deve ser informada.");
    confereAntesDaTransacao();
    // The full checks run once per save, either here, before a transaction exists, or as the first
    // step of gravaNota. Where they run also decides how a cancelled check is told: here the abort
    // simply leaves the method, while inside the transaction it reaches the handlers below.
    if (geracao_.gravacaoConfereAntes) confereGravacao();

    // The save's closing steps and the cost update work on the browser and its note screen: a
    // screen opened without them (by name) has them made for the save.
    std::unique_ptr<TF_Nota_Entrada_Novo, void (*)(TF_Nota_Entrada_Novo*)> navegadorProprio(nullptr, [](TF_Nota_Entrada_Novo* f) { f->Free(); });
    // abreNotaGerada takes the browser from F_Nota_Entrada_Novo and works on it directly, so one
    // has to exist by then. navegadorProprio is declared outside the block so that a browser made
    // for this save lives until the method ends, whether it returns or throws.
    if (geracao_.gravacaoAbreNota && !F_Nota_Entrada_Novo.get()) {
        // The new form has one owner: the end of the batch during an unattended run with an open
        // batch, navegadorProprio otherwise. Giving it to both would free it twice.
        auto* navegador = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
        // Built again for each document of an unattended run, they would cost more than its save.
        if (semUsuarioGravacao() && velmo::LoteImportacaoXML::Aberto())
            velmo::LoteImportacaoXML::AoTerminar([guardado = QPointer<TF_Nota_Entrada_Novo>(navegador)] {
                // The QPointer turns null by itself if the form is destroyed before the batch
                // ends, so the callback does not touch a dead form.
                if (guardado) guardado->Free();
            });
        else
            navegadorProprio.reset(navegador);
    }

    // 3. Everything from here on is one transaction: a caller's open one is used as it is.
    // 24.1 commits once every row is written; a failure rolls everything back.
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    // Stays 0 until the transaction has ended well; the closing steps receive this local copy of
    // the stored note's number.
    qint64 nota = 0;
    try {
        // gravaNota hands its result back through notaGravada_, which it sets right after the
        // header insert. The member is therefore filled before the commit and means a stored note
        // only once this call has returned.
        platform::db::EmTransacao(db, [this] { gravaNota(); });
        nota = notaGravada_;
    } catch (const rtl::EAbort& e) {
        // The header row went with the rollback, so its number must not stay behind as if the note
        // existed. This handler stands before the one for std::exception because an abort would
        // match that one too.
        notaGravada_ = 0;
        // The refusal told its box; nothing was kept.
        if (geracao_.gravacaoConfereAntes || dynamic_cast<const GravacaoInterrompida*>(&e)) throw;
        // Reached by an abort inside the transaction that nobody has explained to the clerk yet.
        // %1 takes the note's number and %2 the step gravaNota had reached, for example "os
        // itens"; TextoFalha closes the sentence with "Operação cancelada.".
        QString falha = TextoGravacao(geracao_.gravacaoFalha);
        throw rtl::Exception(falha.replace(QLatin1String("%1"), NumeroNota).replace(QLatin1String("%2"), etapaGravacao_) + TextoFalha(e));
    } catch (const std::exception& e) {
        notaGravada_ = 0;
        QString falha = TextoGravacao(geracao_.gravacaoFalha);
        // The step's name tells the clerk where the save stopped, which the cause alone often
        // would not. For this reason gravaNota must name a step before starting it.
        throw rtl::Exception(falha.replace(QLatin1String("%1"), NumeroNota).replace(QLatin1String("%2"), etapaGravacao_) + TextoFalha(e));
    }

    // The file of a folder import goes to its backup once its note is stored, not before: a
    // move that fails leaves the file where it was and is told; the note stays.
    if (AposGravarNota) {
        try {
            // Runs after the commit, so nothing thrown here can undo the note. An abort passes in
            // silence, any other failure becomes a warning, and in both cases the method goes on
            // to open the note.
            AposGravarNota();
        } catch (const rtl::EAbort&) {
        } catch (const std::exception& e) {
            MessageDlg(ExceptionMessage(e), MsgDlgType::mtWarning, mbOK);
        }
    }

    // 24.2-25. The note is stored: a failure from here on must not send the clerk to import it again.
    try {
        abreNotaGerada(nota);
    } catch (const std::exception& e) {
        // The note is committed already, so what is rolled back here is at most a transaction the
        // closing steps had left open. It comes before the rethrow, so that the next use of the
        // connection does not find it pending.
        platform::db::DesfazTransacaoAberta(db);
        // A cancelled closing step keeps its quiet exit; other failures get the text that says the
        // note was stored.
        if (dynamic_cast<const rtl::EAbort*>(&e)) throw;
        QString falha = TextoGravacao(geracao_.gravacaoFalhaAposGravar);
        throw rtl::Exception(falha.replace(QLatin1String("%1"), NumeroNota) + TextoFalha(e));
    }
}

// Runs checks 5 to 11 and prepares what they and the later steps read, so the order matters.
// Pending edits are posted first, or the walks would miss the row being typed; the cost
// distribution is completed before it is copied, and copied before confereDistribuicao adds up the
// copy. confereEntidade leaves the supplier or customer code that insereCabecalho writes.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereGravacao() {
    // 4.
    for (DataSet* t : {static_cast<DataSet*>(RxMemoryData), static_cast<DataSet*>(RxMDistribuicaoCusto)})
        if (t->Editing()) t->Post();
    // 5. Checks 5-7.
    conferePara();
    // 6.
    geraDistribuicoesGravacao();
    // 7. The distribution as the item checks read it, unfiltered.
    {
        platform::db::ControlsOff quieto(*RxMDistribuicaoCusto);
        // Emptied on each pass: after a refused save the clerk clicks again, and lines left from
        // the first attempt would count twice in the sums of confereDistribuicao.
        RxMDistribuicaoCustoAux->EmptyTable();
        // A filter would hide the lines of other items from the walk below, and their materials
        // would look undistributed. It is not put back here.
        RxMDistribuicaoCusto->SetFiltered(false);
        auto& c = *RxMDistribuicaoCusto;
        auto& a = *RxMDistribuicaoCustoAux;
        for (c.First(); !c.Eof(); c.Next()) {
            a.Append();
            for (const char* f : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
                CampoGravacao(a, f).SetValue(CampoGravacao(c, f).Value());
            // The cost object is optional. A missing one leaves the field of the new row untouched
            // instead of being assigned.
            if (!CampoGravacao(c, "CodigoObjetoCusto").IsNull())
                CampoGravacao(a, "CodigoObjetoCusto").SetValue(CampoGravacao(c, "CodigoObjetoCusto").Value());
            a.Post();
        }
    }
    // 8-11.
    confereDistribuicao();
    confereTitulos();
    confereEntidade();
    // The same document twice would be booked and paid twice.
    confereChaveAcesso();
}

// Writes the whole note inside the caller's transaction. The header comes first because its number
// is the key handed to most of the later steps. agrupaItens must run before gravaItens, which
// writes its result, and before gravaObjetosCusto, which reads the merged rows it leaves in
// RxMemoryDataAux. An exception from a step undoes them all.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaNota() {
    // What the steps read many times (situations, units) is read once for the save.
    ++lotes_;
    // Pairs with the increment above even when a step throws; without it the count would stay
    // raised and what was read for this save would outlive it.
    rtl::ScopeExit esquece([this] { fimLote(); });
    // The name goes to etapaGravacao_, which B_GravaClick puts into the failure message. A step
    // added here needs its own name, or its failure is reported under the step before it.
    auto etapa = [this](const char* texto) { etapaGravacao_ = TextoGravacao(texto); };
    etapa("a conferência");
    if (!geracao_.gravacaoConfereAntes) confereGravacao();
    // 12.
    etapa("a nota");
    const qint64 nota = insereCabecalho();
    // Kept in the member at once because the transaction's callback returns nothing; B_GravaClick
    // reads it after the commit and clears it after a failure.
    notaGravada_ = nota;
    // 13.
    verificaOrdemCompraDireta();
    gravaVinculosNota(nota);
    // 14.
    etapa("os materiais do fornecedor");
    // What is learned from the document, here and in gravaAprendizado, is written in the note's
    // own transaction: a save that fails teaches nothing.
    gravaMateriaisFornecedor();
    // 15.
    etapa("os itens");
    // The merged items are a working copy that gravaItens goes on to change, filling in bases and
    // recomputing taxes. The rows agrupaItens puts on the screen's table are stored before that
    // and keep the sums as they were added up.
    std::vector<ItemGravacao> agrupados = agrupaItens();
    // 16.
    etapa("o aprendizado da categoria");
    gravaAprendizado();
    // 17.
    etapa("os itens");
    gravaItens(nota, agrupados);
    // 18-21.
    etapa("a distribuição de custos");
    gravaObjetosCusto(nota);
    etapa("as ordens de compra");
    gravaOrdensCompra(nota);
    etapa("os títulos a pagar");
    gravaTitulos(nota);
    etapa("os documentos relacionados");
    gravaDocumentosRelacionados(nota);
    // 22.
    etapa("as ordens de transferência");
    if (geracao_.gravacaoOrdemTransferencia) Sql(Q_AtualizaQtdeCxOrdemTransferencia_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
    // 23. The file itself moves once the note is committed.
    etapa("o XML");
    gravaArquivoXML(nota);
    // Inside the save: a cost that cannot be worked out undoes the note rather than leave it costless.
    etapa("o custo médio");
    atualizaDadosCustoMedioUnitario(nota);
}

// Checks 5-7 over the rows not marked "Agrupar Qtde", in the order of their materials.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::conferePara() {
    auto& d = *RxMemoryData;
    platform::db::ControlsOff quieto(d);
    // One mapped field that must be filled, with the message for when it is blank and the title
    // the box then carries.
    struct Exigido {
        const char* campo;
        const char* texto;
        const char* titulo;
    };
    // The order of the table is the order in which a row's gaps are told: with material and CFOP
    // both blank, the clerk hears about the material first.
    static const Exigido exigidos[] = {
        {"ProdutoPara", " - Existe campo Para do produto que deve ser informado.", "informação"},
        {"CfopPara", " - Existe campo Para do CFOP que deve ser informado.", kTituloInformacao},
        {"IcmsPara", " - Existe campo Para do ICMS que deve ser informado.", kTituloInformacao},
        {"IpiPara", " - Existe campo Para do IPI que deve ser informado.", kTituloInformacao},
        {"CofinsPara", " - Existe campo Para do Pis/Cofins que deve ser informado.", kTituloInformacao},
    };
    for (d.First(); !d.Eof(); d.Next()) {
        // Rows marked for quantity only are spared the mapped fields and the CFOP check, because
        // acumulaItemGravacao takes no CFOP and no tax situation from them.
        if (!Marcado(d)) {
            for (const Exigido& e : exigidos)
                if (CampoGravacao(d, e.campo).AsString().trimmed().isEmpty()) {
                    // Generations that show the note's number use the title of the table; the
                    // others share one title for all five fields.
                    recusaCaixaGravacao(textoRecusa(e.texto),
                                geracao_.gravacaoNumeroNasRecusas ? TextoGravacao(e.titulo) : TextoGravacao(".:: Informação ::."),
                                MB_OK | MB_ICONINFORMATION);
                }
            confereCfopGravacao();
        }
        // Outside the condition on purpose: this check sees the marked rows as well.
        confereLinhaGravacao();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereCfopGravacao() {
    // The region goes first, so a wrong first digit is told before a short code. The length test
    // below still has work to do, for instance when the document's own CFOP starts with none of 5,
    // 6 and 7 and the first check has nothing to say.
    validaCfopOperacao();
    const QString cfop = CampoGravacao(*RxMemoryData, "CfopPara").AsString();
    if (cfop.size() < 4) {
        recusaGravacao(nNF + QStringLiteral(" - O Campo CFOP Para ") + cfop + TextoGravacao(" não pode ser menor que 4 dígitos."),
               MsgDlgType::mtWarning);
    }
}

// Compares the scope of the supplier's CFOP with that of the entry's. The supplier issues with an
// outgoing code (5 inside the state, 6 outside it, 7 abroad) and the entry needs the incoming code
// of the same scope (1, 2 or 3).
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaCfopOperacao() {
    const QChar de = PrimeiroDigitoCfop(CampoGravacao(*RxMemoryData, "CfopDe").AsString());
    const QString cfopPara = CampoGravacao(*RxMemoryData, "CfopPara").AsString();
    const char* onde = de == u'5' ? "Dentro do Estado" : de == u'6' ? "Fora do Estado" : de == u'7' ? "em Exportação" : nullptr;
    // A document CFOP with another first digit gives no scope to compare with, so nothing is asked
    // of the entry's code.
    if (!onde) return;
    // The incoming digit lies four below the outgoing one, and so does its character: '5' gives
    // '1', '6' gives '2', '7' gives '3'. A document with 5102 therefore accepts 1102 and refuses
    // 2102.
    const QChar exigido(de.unicode() - 4);
    if (PrimeiroDigitoCfop(cfopPara) == exigido) return;
    recusaGravacao(QStringLiteral("O CFOP informado ") + cfopPara +
                   TextoGravacao(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização ") +
                   TextoGravacao(onde) + QStringLiteral("! Por favor, verifique!"),
               MsgDlgType::mtWarning);
}

// Check 8: a material of direct application is split over accounts for its whole value (both
// sums to the generation's places, ties to even; the later one adds the withheld ICMS ST and
// compares in cents).
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereDistribuicao() {
    if (!geracao_.distribuicaoCusto) return;
    std::map<QString, Decimal> itens, distribuido;
    // The map sorts by material code; this list keeps the order in which the rows name them, so
    // the refusal points to the first mismatch as the clerk sees the items.
    std::vector<QString> ordem;
    auto& d = *RxMemoryData;
    {
        platform::db::ControlsOff quieto(d);
        for (d.First(); !d.Eof(); d.Next())
            if (CampoGravacao(d, "AplicacaoDireta").AsInteger() == 1) {
                const QString material = CampoGravacao(d, "ProdutoPara").AsString();
                if (!itens.count(material)) ordem.push_back(material);
                // A material on several rows is summed before it is compared, because its
                // distribution is held per material and not per row. The map starts a new material
                // at 0.
                itens[material] += valorDistribuivel(d);
            }
    }
    auto& a = *RxMDistribuicaoCustoAux;
    // Sums the unfiltered copy made by confereGravacao, not the table behind the grid, whose
    // filter may show one item alone.
    for (a.First(); !a.Eof(); a.Next()) distribuido[CampoGravacao(a, "ProdutoPara").AsString()] += CampoGravacao(a, "Valor").AsDecimal();
    const int casas = geracao_.gravacaoCasasConferencia;
    for (const QString& material : ordem) {
        const Decimal& valor = itens[material];
        // Set before the comparison, so that on a refusal it names the material that failed.
        CodigoProdutoAux = material;
        // A material without any distribution line reads as 0 here and is refused unless its own
        // value also rounds to 0. With two places and ties to even, 10.125 becomes 10.12 and
        // 10.135 becomes 10.14, so sums that differ beyond the compared places can still agree.
        if (valor.roundHalfEven(casas) == distribuido[material].roundHalfEven(casas)) continue;
        // This generation gives both sums in its message, the distributed one first and the items'
        // after the equals sign, which lets the clerk see the difference.
        if (geracao_.gravacaoRecusasLevantam)
            throw rtl::Exception(nNF + TextoGravacao(" - Valor da Distribuição Financeira ") + rtl::FloatToStr(distribuido[material]) +
                                 TextoGravacao(" não confere com os itens da nota. Item:") + material + QStringLiteral(" = ") +
                                 rtl::FloatToStr(valor));
        recusaGravacao(TextoGravacao("Valor da Distribuição Financeira não confere com os itens da nota. Item:") + material, MsgDlgType::mtWarning);
    }
}

Decimal TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::valorDistribuivel(DataSet& item) {
    Decimal valor = CampoGravacao(item, "ProdutoValorLiquido").AsDecimal();
    // With a net value of 100.00 and a withheld ICMS ST of 18.00, the later generation wants
    // 118.00 distributed and the earlier one 100.00. Whatever proposes a split has to use the same
    // figure, or confereDistribuicao refuses it.
    if (geracao_.gravacaoRecusasLevantam) valor += CampoGravacao(item, "ValorIcmsST").AsDecimal();
    return valor;
}

// Check 9: the titles add up to the note (to the generation's places).
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereTitulos() {
    auto& t = *RxMTitulos;
    // A note without titles is accepted; the total is checked only once at least one title is
    // given.
    if (t.IsEmpty()) return;
    Decimal soma;
    {
        platform::db::ControlsOff quieto(t, platform::db::ControlsOff::KeepRecord);
        for (t.First(); !t.Eof(); t.Next()) soma += CampoGravacao(t, "Valor").AsDecimal();
    }
    const int casas = geracao_.gravacaoCasasConferencia;
    // Both sides are rounded after the sum and not title by title, so three titles of 33.33, 33.33
    // and 33.34 meet a total of 100.00 exactly.
    if (soma.roundHalfEven(casas) == ValorCabecalho(ValorTotal).roundHalfEven(casas)) return;
    recusaCaixaGravacao(textoRecusa(" - Valor dos Títulos não confere com os itens da nota."),
                geracao_.gravacaoNumeroNasRecusas ? TextoGravacao(kTituloInformacao) : TextoGravacao(".:: Informação ::."),
                MB_OK | MB_ICONINFORMATION);
}

// Checks 10 and 11: the entity is a customer for a return, a supplier otherwise, and active.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereEntidade() {
    // Settles who the note belongs to. It makes sure q_CategoriaEntrada holds the chosen category,
    // since insereCabecalho, agrupaItens and gravaDocumentosRelacionados read their flags from it
    // later without opening it again, and then looks the entity up in the role that category asks
    // for.
    auto& c = *q_CategoriaEntrada;
    const qint64 categoria = FSeqCategoriaEntrada.toLongLong();
    // The query may be closed, empty or still on a category chosen earlier. Testing the code as
    // well as the state avoids judging this note by another category's flags.
    if (!c.Active() || c.IsEmpty() || c.FieldByName(QStringLiteral("Código")).AsInteger() != categoria) {
        c.Close();
        c.SetSql(TextoGravacao(Q_CategoriaEntradaV2_SQL));
        c.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(categoria);
        c.Open();
        if (c.IsEmpty()) {
            recusaCaixaGravacao(comNumero(" - Categoria de entrada não cadastrada"), TextoGravacao(".:: Informação ::."),
                       MB_OK | MB_ICONINFORMATION);
        }
    }
    // Cleared first, so that an entry which is no return does not keep the customer of the
    // document before it.
    codigoClienteNota_ = 0;
    // DEVOLUCAO decides the role: 1 looks the entity up as a customer, anything else as a
    // supplier. The header later fills just the matching one of its two columns.
    if (c.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() == 1) {
        const QVariant cliente = Sql(Q_ClienteEntidadeNota_SQL, {{"ID_ENTIDADE", IdEntidade}}).Value();
        if (cliente.isNull()) {
            if (geracao_.gravacaoRecusasLevantam)
                throw rtl::Exception(nNF + TextoGravacao(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."));
            recusaCaixaGravacao(comNumero(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."),
                       TextoGravacao(kTituloInformacao), MB_OK | MB_ICONINFORMATION);
        }
        codigoClienteNota_ = cliente.toLongLong();
    } else {
        const QVariant fornecedor = Sql(Q_FornecedorEntidadeNota_SQL, {{"ID_ENTIDADE", IdEntidade}}).Value();
        if (fornecedor.isNull()) {
            if (geracao_.gravacaoRecusasLevantam) {
                // The code is cleared before leaving, or the screen would keep the supplier of an
                // earlier document while this entity has none.
                codFornec = 0;
                throw rtl::Exception(nNF + TextoGravacao(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
            }
            // The box, the clearing and the abort are written out here, because the supplier code
            // has to be cleared between telling the clerk and leaving the save.
            MessageBox(comNumero(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."),
                       TextoGravacao(kTituloInformacao), MB_OK | MB_ICONINFORMATION);
            codFornec = 0;
            rtl::Abort();
        }
        codFornec = fornecedor.toLongLong();
        // Both members hold the same supplier from here on and must change together.
        codigo_fornecedor = codFornec;
    }
    // Comes last and applies to both roles: an entity that was found but is inactive stops the
    // save, returns included.
    if (!velmo::EntidadeAtiva(IdEntidade)) {
        if (geracao_.gravacaoRecusasLevantam)
            throw rtl::Exception(nNF + TextoGravacao(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!"));
        recusaGravacao(TextoGravacao("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::mtError);
    }
}

// Refuses a document whose access key is already on a note of the same company. It serves twice:
// among the checks, and in insereCabecalho, when the database's unique rule on the key reports a
// note stored after those checks.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereChaveAcesso() {
    // The document's identifier puts "NFe" before the digits of the key. The header stores the key
    // with the same removal, so both sides of the comparison have one form.
    const QString chave = QString(ChaveAcessoNFe).remove(QStringLiteral("NFe"));
    // Documents without a key cannot be told apart this way. Without this exit, an empty key would
    // be searched for as if it were one.
    if (chave.trimmed().isEmpty()) return;
    Sql consulta(Q_NotaMesmaChaveAcesso_SQL, {{"CODIGO_EMPRESA", CodigoEmpresa}, {"CHAVE_ACESSO_NFE", chave}});
    Query& q = consulta.Open();
    if (q.Eof()) return;
    recusaCaixaGravacao(TextoGravacao("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema (Nota: ") +
                   q.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + QStringLiteral(" - Data Entrada: ") +
                   q.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral(")."),
               TextoGravacao(kTituloInformacao), MB_OK | MB_ICONINFORMATION);
}

// 12. The header row.
qint64 TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::insereCabecalho() {
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    const bool devolucao = q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() == 1;
    // Starts from "NF" and is raised to the electronic kinds by the model number or by the name:
    // 55 and "NFe" give NFe, 57 and "CTe" give CTe. Another model stays NF, and its own text is
    // still kept in the MODELO column.
    QString especie = QStringLiteral("NF");
    if (Especie == QLatin1String("55") || Especie == QLatin1String("NFe")) especie = QStringLiteral("NFe");
    else if (Especie == QLatin1String("57") || Especie == QLatin1String("CTe")) especie = QStringLiteral("CTe");
    // Freight is "C" for a CT-e without looking further, and for a note whose modFrete is "0"; any
    // other text in that element gives "F".
    QString tipoFrete = QStringLiteral("C");
    if (!cte && DocXML.Texto("NFe/infNFe/transp/modFrete") != QLatin1String("0")) tipoFrete = QStringLiteral("F");
    // A municipality that is no number names no city.
    auto municipio = [](const QString& codigo) -> QVariant {
        bool ok = false;
        const qint64 n = codigo.trimmed().toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    };
    const QDate entrada = edt_Data->Date();
    // Exactly one of supplier and customer is filled, by the category's return flag. The
    // document's kind decides in the same way between the total of products and the value of the
    // service: a CT-e has 0 for the first, the other documents 0 for the second. Entry date and
    // book date are the same day.
    platform::db::Params valores{{"CODIGO_FORNECEDOR", devolucao ? QVariant() : QVariant(codFornec)},
                {"CODIGO_CLIENTE", devolucao ? QVariant(codigoClienteNota_) : QVariant()},
                {"CODIGO_EMPRESA", CodigoEmpresa},
                {"NOTA_ENTRADA", NumeroNota},
                {"SERIE", Serie},
                {"ESPECIE", especie},
                {"DATA_EMISSAO", QDateTime(edt_DataEmi->Date(), QTime(0, 0))},
                {"DATA_ENTRADA", QDateTime(entrada, QTime(0, 0))},
                {"DESPESAS_ACESSORIAS", Texto(ValorCabecalho(DespesasAcessorias))},
                {"VALOR_TOTAL", Texto(ValorCabecalho(ValorTotal))},
                {"DESCONTOS", Texto(ValorCabecalho(Descontos))},
                {"TOTAL_PRODUTOS", cte ? QStringLiteral("0") : Texto(ValorCabecalho(TotalProdutos))},
                {"VALOR_IPI", Texto(ValorCabecalho(ValorIPINota))},
                {"FRETE", Texto(ValorCabecalho(ValorFrete))},
                {"SEQUENCIAL_CATEGORIA_ENTRADA", FSeqCategoriaEntrada.toLongLong()},
                {"USUARIO", velmo::RetornaUsuario()},
                {"TIPO_FRETE", tipoFrete},
                {"PESO_BRUTO", Texto(ValorCabecalho(PesoBruto))},
                {"PESO_LIQUIDO", Texto(ValorCabecalho(PesoLiquido))},
                {"ESPECIE_VOLUMES", EspVol},
                {"DATA_LIVRO", QDateTime(entrada, QTime(0, 0))},
                {"SUBSTITUICAO_ICMS", Texto(ValorCabecalho(SubstituicaoICMS))},
                {"UF", UF},
                {"VALOR_SERVICO", cte ? Texto(ValorCabecalho(valorServico)) : QStringLiteral("0")},
                {"PLACA_VEICULO", PlacaTransporte},
                {"CHAVE_ACESSO_NFE", QString(ChaveAcessoNFe).remove(QStringLiteral("NFe"))},
                {"UF_PLACA", UFTransportadora},
                {"MODELO", Especie},
                {"MUNICIPIO_ORIGEM", municipio(cMunicipioOrigem)},
                {"MUNICIPIO_DESTINO", municipio(cMunicipioDestino)},
                {"ID_MODALIDADE_TRANSPORTE", QVariant()},
                {"ID_CONTRATO", QVariant()},
                {"VENCIMENTO_PARCELA", QVariant()}};
    // Runs when the common values are in place and before the statement takes them, so what it
    // changes or adds reaches the insert.
    completaCabecalhoGravacao(valores);
    Sql insere(Q_InsereNotaEntrada_SQL, valores);
    try {
        // The insert returns the number of the new note, the key under which gravaNota writes the
        // rest.
        return insere.Value().toLongLong();
    } catch (const DbError& e) {
        // Another station saved the same document in the meantime.
        if (e.sqlState == QLatin1String("23505") && e.message().contains(QLatin1String("nota_entrada_chave_acesso_unica"))) confereChaveAcesso();
        throw;
    }
}

// 15. One aggregated row per material, in the order of the materials; rows marked "Agrupar Qtde"
// come after the others of their material and give its quantity instead of adding to it.
std::vector<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ItemGravacao> TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::agrupaItens() {
    auto& d = *RxMemoryData;
    const bool complemento = q_CategoriaEntrada->FieldByName(QStringLiteral("NOTA_COMPLEMENTO")).AsInteger() != 0;
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    // One grid row as the sorting needs it. The record number is the way back to the row, so the
    // grid itself is not reordered.
    struct Linha {
        int registro;
        QString material;
        bool marcado;
    };
    std::vector<Linha> ordem;
    platform::db::ControlsOff quieto(d);
    for (d.First(); !d.Eof(); d.Next()) ordem.push_back({d.RecNo(), CampoGravacao(d, "ProdutoPara").AsString(), Marcado(d)});
    // Within a material the unmarked rows come first, since false sorts before true;
    // acumulaItemGravacao relies on this when a marked row replaces the quantity summed so far.
    // The sort is stable, so rows that tie keep the document's order, and with it the choice of a
    // group's first row.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const Linha& a, const Linha& b) { return a.material != b.material ? a.material < b.material : a.marcado < b.marcado; });
    std::vector<ItemGravacao> agrupados;
    // Emptied before the grouping, so a save tried again does not add to the rows of the attempt
    // before.
    RxMemoryDataAux->EmptyTable();
    // Codes of letters are told apart as texts: read as numbers they would all be 0, one material.
    auto mesmoMaterial = [](const QString& a, const QString& b) {
        // Equal texts are settled first. Otherwise both codes must read as numbers to be compared
        // as such: "0123" and "123" are one material, while "AB1" and "AB2" stay two.
        if (a == b) return true;
        bool numeroA = false, numeroB = false;
        const double x = a.trimmed().toDouble(&numeroA), y = b.trimmed().toDouble(&numeroB);
        return numeroA && numeroB && x == y;
    };
    // The runs of one material each; items of the material merge only when they are taxed
    // alike (CFOP, the three situations and the rates), one item row per kind otherwise. Rows
    // marked "Agrupar Qtde" go with the material's last run.
    auto tributacaoLinha = [&d] {
        // The separator keeps neighbouring values from running together, and normalizing the rates
        // makes 18 and 18.00 one key. A difference in any of the nine fields gives the row a kind
        // of its own.
        QString chave;
        for (const char* c : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) chave += CampoGravacao(d, c).AsString() + u'|';
        for (const char* c : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcmsST"})
            chave += CampoGravacao(d, c).AsDecimal().normalized().toString() + u'|';
        return chave;
    };
    std::vector<std::vector<size_t>> grupos;
    for (size_t i = 0; i < ordem.size();) {
        size_t fim = i;
        while (fim < ordem.size() && mesmoMaterial(ordem[fim].material, ordem[i].material)) ++fim;
        // A vector and not a map, so the kinds keep the order in which they first appear. For one
        // material with rows A and B at 18%, C at 12% and a marked row D, the result is two
        // groups, {A, B} and {C, D}: D joins the last kind whatever its own rates are.
        std::vector<std::pair<QString, std::vector<size_t>>> porTributacao;
        for (size_t k = i; k < fim; ++k) {
            if (ordem[k].marcado) {
                // A material made of marked rows alone still needs a group to hold them; it gets
                // one with an empty key.
                if (porTributacao.empty()) porTributacao.emplace_back();
                porTributacao.back().second.push_back(k);
                continue;
            }
            // tributacaoLinha reads the current record of the grid, so the grid must be moved to
            // the row before the call.
            d.SetRecNo(ordem[k].registro);
            const QString chave = tributacaoLinha();
            auto igual = std::find_if(porTributacao.begin(), porTributacao.end(), [&chave](const auto& p) { return p.first == chave; });
            if (igual == porTributacao.end()) porTributacao.push_back({chave, {k}});
            else igual->second.push_back(k);
        }
        for (auto& p : porTributacao) grupos.push_back(std::move(p.second));
        i = fim;
    }
    for (const std::vector<size_t>& grupo : grupos) {
        const size_t i = grupo.front();
        d.SetRecNo(ordem[i].registro);
        // The quantity check of the run's first row.
        const bool semQuantidade = geracao_.gravacaoValoresDoDocumento && CampoGravacao(d, "QuantidadeConvertida").IsNull();
        // Two ways of lacking a quantity. Null is refused in any case by the generations that take
        // the document's values. Zero is refused unless the note is a complement, which may
        // correct a value without moving stock, or the group starts with a marked row.
        if (semQuantidade || (!complemento && CampoGravacao(d, "QuantidadeConvertida").AsDecimal() == Decimal() && !ordem[i].marcado)) {
            recusaCaixaGravacao(comNumero(" - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                                          "quantidade esteja preenchida! Por Favor Verifique os itens!"),
                       TextoGravacao(kTituloInformacao), MB_OK | MB_ICONINFORMATION);
        }
        ItemGravacao g;
        g.registro = ordem[i].registro;
        iniciaItemGravacao(g);
        btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
        // A CT-e takes the rates of the group's first row, other documents those of the row read
        // last. The unmarked rows of a group share their rates by construction, so the two ways
        // part only when a marked row follows with rates of its own.
        if (cte) aliquotasItemGravacao(g);
        for (const size_t k : grupo) {
            d.SetRecNo(ordem[k].registro);
            acumulaItemGravacao(g, ordem[k].marcado, k == i);
            if (!cte) aliquotasItemGravacao(g);
            g.reducaoIcms += CampoGravacao(d, "ReducaoIcms").AsDecimal();
        }
        // Ten places keep the unit price fine enough to multiply back: 100.00 over 3 is
        // 33.3333333333. Without a quantity there is no price, and the division is avoided.
        g.produtoUnitario = g.produtoQtde > Decimal() ? g.produtoValor.divide(g.produtoQtde, 10) : Decimal();
        agrupados.push_back(g);
    }
    // Stored for the screen as soon as the groups are complete; gravaObjetosCusto later reads the
    // warehouses from these rows.
    guardaItensGravacao(agrupados);
    return agrupados;
}

// Takes from the group's first row what is not summed. The converted quantity is already set here,
// which is why acumulaItemGravacao skips it for the first row.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::iniciaItemGravacao(ItemGravacao& g) {
    auto& d = *RxMemoryData;
    g.idItem = CampoGravacao(d, "id_item").AsInteger();
    g.produtoPara = CampoGravacao(d, "ProdutoPara").AsString();
    g.descricao = CampoGravacao(d, "DescricaoProdutoPara").AsString();
    g.fatorConversao = CampoGravacao(d, "FatorConversao").AsDecimal();
    g.quantidadeConvertida = CampoGravacao(d, "QuantidadeConvertida").AsDecimal();
    g.quantidadeCompra = CampoGravacao(d, "QuantidadeCompra").AsDecimal();
    g.aplicacaoDireta = int(CampoGravacao(d, "AplicacaoDireta").AsInteger());
    // Without automatic entry taxes the three rule fields stay null, and gravaItens writes null
    // for them.
    if (vImpostoEntradaAutomatico) {
        g.regraIcms = CampoGravacao(d, "id_parametro_imp_ent_ICMS").Value();
        g.regraIpi = CampoGravacao(d, "id_parametro_imp_ent_IPI").Value();
        g.regraPisCofins = CampoGravacao(d, "id_parametro_imp_ent_PISCOFINS").Value();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::aliquotasItemGravacao(ItemGravacao& g) {
    auto& d = *RxMemoryData;
    g.aliquotaIpi = CampoGravacao(d, "AliquotaIPI").AsDecimal();
    g.aliquotaPis = CampoGravacao(d, "AliquotaPis").AsDecimal();
    g.aliquotaCofins = CampoGravacao(d, "AliquotaCofins").AsDecimal();
    g.aliquotaIcms = CampoGravacao(d, "AliquotaIcms").AsDecimal();
    g.aliquotaIcmsSt = CampoGravacao(d, "AliquotaIcmsST").AsDecimal();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::acumulaItemGravacao(ItemGravacao& g, bool marcado, bool primeira) {
    auto& d = *RxMemoryData;
    // Values add up for marked rows too; it is the quantity alone that a marked row replaces.
    g.produtoValor += CampoGravacao(d, "ProdutoValor").AsDecimal();
    // The stock quantity goes as the document's: taken from the first row alone it would
    // book a merged run as its first item.
    if (marcado) {
        // Two rows of 10 and 5 followed by a marked row of 12 give a quantity of 12, not 27. This
        // works because the marked rows are sorted to the end; a later one overrides an earlier
        // one.
        g.produtoQtde = CampoGravacao(d, "ProdutoQtde").AsDecimal();
        g.quantidadeConvertida = CampoGravacao(d, "QuantidadeConvertida").AsDecimal();
    } else {
        g.produtoQtde += CampoGravacao(d, "ProdutoQtde").AsDecimal();
        // The first row's converted quantity is in place since iniciaItemGravacao. Adding it again
        // would turn rows of 10 and 5 into 25 instead of 15.
        if (!primeira) g.quantidadeConvertida += CampoGravacao(d, "QuantidadeConvertida").AsDecimal();
    }
    // The oldest layout keeps the run's first location and units.
    const bool fica = !geracao_.gravacaoValoresDoDocumento || primeira;
    const QVariant almoxarifado = CampoGravacao(d, "CodigoAlmoxarifado").Value();
    // An unmarked row sets the location whatever it holds, while a marked one does so only with a
    // code above 0, so that a row given for its quantity does not wipe the location found before
    // it. The units below follow the same idea, with non-empty in place of above 0.
    if (fica && (!marcado || CampoGravacao(d, "CodigoAlmoxarifado").AsDecimal() > Decimal())) g.almoxarifado = almoxarifado;
    for (auto [campo, destino] : {std::pair{"UnidadeMedida", &g.unidadeMedida}, {"UnidadeMaterial", &g.unidadeMaterial},
                                  {"UnidadeEstoque", &g.unidadeEstoque}}) {
        const QString t = CampoGravacao(d, campo).AsString();
        if (fica && (!marcado || !t.isEmpty())) *destino = t;
    }
    // A marked row may carry blank mappings, as conferePara lets it through without them, so it
    // must not overwrite those of the material.
    if (!marcado) {
        g.cfopPara = CampoGravacao(d, "CfopPara").AsString();
        g.icmsPara = CampoGravacao(d, "IcmsPara").AsString();
        g.ipiPara = CampoGravacao(d, "IpiPara").AsString();
        g.cofinsPara = CampoGravacao(d, "CofinsPara").AsString();
        g.valorFrete = CampoGravacao(d, "ValorFrete").AsDecimal();
    }
    // The bases, taxes, discount and expenses are added for marked and unmarked rows alike; the
    // item carries the tax of its whole group.
    for (auto [campo, soma] : {std::pair{"BaseCalculoIcms", &g.baseIcms}, {"ValorIcms", &g.valorIcms}, {"BaseCalculoIcmsST", &g.baseIcmsSt},
                               {"ValorIcmsST", &g.valorIcmsSt}, {"BaseCalculoIPI", &g.baseIpi}, {"ValorIPI", &g.valorIpi},
                               {"BaseCalculoPIS", &g.basePis}, {"ValorPIS", &g.valorPis}, {"BaseCalculoCofins", &g.baseCofins},
                               {"ValorCofins", &g.valorCofins}, {"DescontoItem", &g.desconto}, {"DespesasAcessorias", &g.despesas}})
        *soma += CampoGravacao(d, campo).AsDecimal();
}

// The aggregated rows as the screen keeps them, the later layout's fields where the table has them.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::guardaItensGravacao(const std::vector<ItemGravacao>& agrupados) {
    auto& a = *RxMemoryDataAux;
    platform::db::ControlsOff quietoAux(a);
    for (const ItemGravacao& g : agrupados) {
        a.Append();
        CampoGravacao(a, "id_item").SetValue(g.idItem);
        CampoGravacao(a, "ProdutoPara").SetValue(g.produtoPara);
        CampoGravacao(a, "DescricaoProdutoPara").SetValue(g.descricao);
        CampoGravacao(a, "AplicacaoDireta").SetValue(g.aplicacaoDireta);
        CampoGravacao(a, "CodigoAlmoxarifado").SetValue(g.almoxarifado);
        for (auto [campo, t] : {std::pair{"UnidadeMedida", &g.unidadeMedida}, {"UnidadeMaterial", &g.unidadeMaterial},
                                {"UnidadeEstoque", &g.unidadeEstoque}, {"CfopPara", &g.cfopPara}, {"IcmsPara", &g.icmsPara},
                                {"IpiPara", &g.ipiPara}, {"CofinsPara", &g.cofinsPara}})
            CampoGravacao(a, campo).SetValue(*t);
        for (auto [campo, v] : {std::pair{"FatorConversao", &g.fatorConversao}, {"QuantidadeConvertida", &g.quantidadeConvertida},
                                {"QuantidadeCompra", &g.quantidadeCompra}, {"ProdutoValor", &g.produtoValor}, {"ProdutoQtde", &g.produtoQtde},
                                {"ProdutoUnitario", &g.produtoUnitario}, {"ValorFrete", &g.valorFrete}, {"AliquotaIPI", &g.aliquotaIpi},
                                {"AliquotaPis", &g.aliquotaPis}, {"AliquotaCofins", &g.aliquotaCofins}, {"AliquotaIcms", &g.aliquotaIcms},
                                {"AliquotaIcmsST", &g.aliquotaIcmsSt}, {"ReducaoIcms", &g.reducaoIcms}, {"BaseCalculoIcms", &g.baseIcms},
                                {"ValorIcms", &g.valorIcms}, {"BaseCalculoIcmsST", &g.baseIcmsSt}, {"ValorIcmsST", &g.valorIcmsSt},
                                {"BaseCalculoIPI", &g.baseIpi}, {"ValorIPI", &g.valorIpi}, {"BaseCalculoPIS", &g.basePis},
                                {"ValorPIS", &g.valorPis}, {"BaseCalculoCofins", &g.baseCofins}, {"ValorCofins", &g.valorCofins},
                                {"DescontoItem", &g.desconto}, {"DespesasAcessorias", &g.despesas}})
            CampoGravacao(a, campo).SetAsDecimal(*v);
        CampoGravacao(a, "id_parametro_imp_ent_ICMS").SetValue(g.regraIcms);
        CampoGravacao(a, "id_parametro_imp_ent_IPI").SetValue(g.regraIpi);
        CampoGravacao(a, "id_parametro_imp_ent_PISCOFINS").SetValue(g.regraPisCofins);
        // These columns belong to the later layout. FindField is asked first, and a table without
        // the column is passed over, whereas the fields above are expected in any layout.
        for (auto [campo, v] : {std::pair{"QtdeCxPc", &g.quantidadeCaixa}, {"SequencialNotaSaida", &g.sequencialNotaSaida},
                                {"FORMATO_ICMS_ST_RETIDO", &g.formatoStRetido}})
            if (Field* f = a.FindField(QString::fromLatin1(campo))) f->SetValue(*v);
        for (auto [campo, v] : {std::pair{"BASE_CALCULO_ICMS_ST_RETIDO", &g.baseStRetido}, {"VALOR_ICMS_ST_RETIDO", &g.valorStRetido},
                                {"ALIQUOTA_ICMS_ST_RETIDO", &g.aliquotaStRetido}, {"ALIQUOTA_RED_ICMS_ST_RETIDO", &g.aliquotaRedStRetido}})
            if (Field* f = a.FindField(QString::fromLatin1(campo))) f->SetAsDecimal(*v);
        a.Post();
    }
}

// Asks about a single pair and tells the clerk on a refusal. It returns false and does not leave
// the save; stopping is the caller's part.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaAlmoxarifadoMaterial(const QString& material, const QVariant& almoxarifado) {
    const QVariant achou = consultaValor(Q_EstoquesPermitidos_SQL, {{"MATERIAIS", platform::db::ArrayText(QStringList{material})},
                                                                    {"ALMOXARIFADOS", platform::db::ArrayText(QStringList{almoxarifado.toString()})}});
    if (!achou.isNull()) return true;
    MessageDlg(TextoGravacao("ATENÇÃO: O almoxarifado ") + Decimal::fromVariant(almoxarifado).toString() +
                   TextoGravacao(" não está permitido para o material/produto ") + material +
                   TextoGravacao("!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."),
               MsgDlgType::mtInformation, mbOK);
    return false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereAlmoxarifadosGravacao(const std::vector<ItemGravacao>& agrupados) {
    // The stock register's answer for every pair at once; the location check then reads it.
    QStringList materiais, almoxarifados;
    // Two lists read side by side: position n of one belongs to position n of the other. An item
    // without a location must therefore still add an entry, an empty text, or the pairs after it
    // would shift.
    for (const ItemGravacao& g : agrupados) {
        materiais << g.produtoPara;
        almoxarifados << (g.almoxarifado.isNull() ? QString() : g.almoxarifado.toString());
    }
    Sql consulta(Q_EstoquesPermitidos_SQL, {{"MATERIAIS", platform::db::ArrayText(materiais)},
                                            {"ALMOXARIFADOS", platform::db::ArrayText(almoxarifados)}});
    std::set<std::pair<QString, QString>> permitidos;
    // The location goes through Decimal on both sides, here and in the lookup below, so that the
    // comparison does not depend on the type the code was read with.
    for (Query& q = consulta.Open(); !q.Eof(); q.Next())
        permitidos.emplace(q.Fields(0).AsString(), Decimal::fromVariant(q.Fields(1).Value()).toString());
    for (const ItemGravacao& g : agrupados) {
        // An item without a location counts as not permitted and goes on to the single check,
        // which has the last word.
        const bool permitido =
            !g.almoxarifado.isNull() && permitidos.count({g.produtoPara, Decimal::fromVariant(g.almoxarifado).toString()}) > 0;
        // What the register allows is known already: only a refusal goes through the check.
        if (!permitido && !validaAlmoxarifadoMaterial(g.produtoPara, g.almoxarifado)) rtl::Abort();
    }
}

// 17. The item rows, checked in order and written in one statement.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaItens(qint64 nota, std::vector<ItemGravacao>& agrupados) {
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    confereAlmoxarifadosGravacao(agrupados);
    // Units already checked in this save; the insert into the set succeeds once per unit, and
    // validaUnidadeGravacao runs on that occasion only.
    std::set<QString> unidades;
    // What the register says of a tax situation: tipo is the first column of its query, and 1
    // there opens the way to the credit; outro is the second column, or 0 where the query has a
    // single one.
    struct Situacao {
        bool existe = false;
        int tipo = 0, outro = 0;
    };
    auto situacao = [this](const char* sql, const QString& codigo, const char* imposto) {
        Sql consulta(sql, {{"CODIGO", codigo}});
        Query& q = consulta.Open();
        if (q.Eof()) {
            // A situation nobody registered says nothing about the credit: the clerk corrects it.
            recusaCaixaGravacao(comNumero(" - Situação tributária de ") + TextoGravacao(imposto) + QStringLiteral(" ") + codigo +
                           TextoGravacao(" não cadastrada. Por favor, verifique!"),
                       TextoGravacao(kTituloInformacao), MB_OK | MB_ICONINFORMATION);
        }
        return Situacao{true, int(q.Fields(0).AsInteger()), q.FieldCount() > 1 ? int(q.Fields(1).AsInteger()) : 0};
    };
    // One cache per tax, because the same code can mean different things to ICMS, IPI and
    // PIS/COFINS. A note of many items with a single situation asks the database once for each.
    std::map<QString, Situacao> icmsLidos, ipiLidos, pisLidos;
    auto lida = [&](std::map<QString, Situacao>& lidos, const char* sql, const QString& codigo, const char* imposto) {
        auto i = lidos.find(codigo);
        if (i == lidos.end()) i = lidos.emplace(codigo, situacao(sql, codigo, imposto)).first;
        return i->second;
    };
    // Ties go to the even cent, as in the checks: 2.125 becomes 2.12 and 2.135 becomes 2.14.
    const auto doisDecimais = [](const Decimal& v) { return v.roundHalfEven(2); };
    const bool doDocumento = geracao_.gravacaoValoresDoDocumento;
    QJsonArray linhas;
    // Each item becomes one JSON object, and nothing is inserted until the loop has ended, so a
    // refusal at the last item comes before any item row is written. The standard base computed
    // for it serves wherever the document gives none: a value of 100.00 with 10.00 off, 2.00 of
    // expenses and 3.00 of freight makes 95.00.
    for (ItemGravacao& g : agrupados) {
        // 3. The unit.
        if (unidades.insert(g.unidadeMaterial).second) validaUnidadeGravacao(g.unidadeMaterial);
        // 5. The standard base: value less discount plus expenses and freight, each to cents.
        const Decimal basePadrao =
            doisDecimais(g.produtoValor) - doisDecimais(g.desconto) + doisDecimais(g.despesas) + doisDecimais(g.valorFrete);
        QJsonObject r;
        // Values go in as text and a null as JSON null, which lets the statement tell a missing
        // value from an empty one.
        auto poe = [&r](const char* coluna, const QVariant& v) {
            r.insert(QString::fromLatin1(coluna), v.isNull() ? QJsonValue() : QJsonValue(v.toString()));
        };
        // Written as text on purpose: a JSON number in Qt is a double and would lose the exact
        // decimal.
        auto valor = [&r](const char* coluna, const Decimal& v) { r.insert(QString::fromLatin1(coluna), v.toString()); };
        poe("codigo_material", g.produtoPara);
        poe("codigo_almoxarifado", g.almoxarifado);
        poe("aplicacao_direta", g.aplicacaoDireta);
        poe("codigo_unidade_medida", g.unidadeMaterial);
        valor("quantidade", g.quantidadeConvertida);
        valor("quantidade_conversao", g.produtoQtde);
        poe("unidade_entrada", doDocumento ? g.unidadeMaterial : g.unidadeEstoque);
        // Both value columns are net of the discount, while the unit values further down are
        // worked out on the gross value, with the discount in a column of its own.
        valor("valor_mercadoria", g.produtoValor - g.desconto);
        valor("valor_total", g.produtoValor - g.desconto);
        // A gross value of 120.00 over 24 converted units is 5.00 each. Where there is no
        // quantity, as a complement note allows, the whole value stands as the unit value.
        valor("valor_unitario", g.quantidadeConvertida > Decimal() ? g.produtoValor.divide(g.quantidadeConvertida, 10) : g.produtoValor);
        for (auto [coluna, v] : {std::pair{"valor_unitario_item", &g.produtoUnitario}, {"valor_desconto_item", &g.desconto},
                                 {"despesas_acessorias", &g.despesas}, {"valor_frete", &g.valorFrete}})
            valor(coluna, *v);
        // One situation serves PIS and COFINS.
        for (auto [coluna, t] : {std::pair{"codigo_natureza_operacao", &g.cfopPara}, {"codigo_situacao_tributaria", &g.icmsPara},
                                 {"situacao_tributaria_icms", &g.icmsPara}, {"situacao_ipi", &g.ipiPara}, {"situacao_pis", &g.cofinsPara},
                                 {"situacao_cofins", &g.cofinsPara}})
            poe(coluna, *t);

        // 6. IPI. A CT-e's item has its own base, as an NF-e's, not the whole document's.
        const Situacao ipi = lida(ipiLidos, Q_SituacaoIpiGravacao_SQL, g.ipiPara, "IPI");
        // Two IPI amounts are kept apart: this one goes to valor_ipi, and g.valorIpi to
        // valor_ipi_nfe. A credited IPI can thus leave the first and still be on record in the
        // second.
        Decimal valorIpi = g.valorIpi;
        Decimal aliquotaIpiNfe, baseIpi;
        // A value less discount is the base of a tax the document bears but gives none for.
        const auto baseDoItem = [&g](const Decimal& valor, const Decimal& base) {
            // Three cases. No tax gives base 0; a tax with its own base keeps it; a tax without
            // one takes the net value, so 160.00 less 10.00 gives 150.00.
            return valor.isZero() ? Decimal() : !base.isZero() ? base : g.produtoValor - g.desconto;
        };
        // Without the credit, the rate in aliquota_ipi_nfe stays 0, and the base too unless the
        // document's values are used. The rate of the item is still written to aliquota_ipi in
        // both cases.
        if (ipi.tipo != 1) {
            poe("credita_ipi", 0);
            if (doDocumento) baseIpi = baseDoItem(g.valorIpi, g.baseIpi);
        } else {
            // The credited IPI is no cost of the item.
            if (doDocumento) valorIpi = Decimal();
            poe("credita_ipi", 1);
            aliquotaIpiNfe = g.aliquotaIpi;
            if (g.baseIpi == Decimal() || cte) g.baseIpi = basePadrao;
            baseIpi = g.baseIpi;
            // A credit taken changes what the item costs, so any one of the credits in this loop
            // is enough to raise the flag. It is not lowered again within the save.
            geraCustoMedio = true;
        }
        valor("valor_ipi", valorIpi);
        valor("aliquota_ipi_nfe", aliquotaIpiNfe);
        valor("base_ipi", baseIpi);
        valor("aliquota_ipi", g.aliquotaIpi);
        // Where the document's values do not rule, the amount is worked out from base and rate:
        // 200.00 at 5% is 10.00. It runs after valor_ipi is written and so reaches valor_ipi_nfe
        // alone.
        if (aliquotaIpiNfe > Decimal() && !doDocumento) g.valorIpi = Percentual(baseIpi, aliquotaIpiNfe);
        valor("valor_ipi_nfe", g.valorIpi);

        // 7. ICMS.
        const Situacao icms = lida(icmsLidos, Q_SituacaoIcmsGravacao_SQL, g.icmsPara, "ICMS");
        if (icms.tipo != 1) {
            // Without the credit the rate and the amount are written as 0, though the base is
            // still filled in further down.
            for (const char* c : {"aliquota_icms", "aliquota_icms_nfe", "valor_icms"}) valor(c, Decimal());
            poe("credita_icms", 0);
        } else {
            valor("aliquota_icms", g.aliquotaIcms);
            valor("aliquota_icms_nfe", g.aliquotaIcms);
            // Every freight component carries the CT-e's whole ICMS: an item's own is its base's.
            if (cte) g.valorIcms = Percentual(basePadrao, g.aliquotaIcms).roundHalfEven(2);
            // For a CT-e this is the item's own share, worked out from its standard base just
            // above: 250.00 at 12% is 30.00. Other documents keep the sum of the group's rows.
            valor("valor_icms", g.valorIcms);
            poe("credita_icms", 1);
            geraCustoMedio = true;
        }
        // The credit of ICMS ST hangs on the second column of the situation and not on the first,
        // so it can be taken while the ICMS itself is not.
        poe("credita_icms_st", icms.outro == 1 ? 1 : 0);
        if (icms.outro == 1) geraCustoMedio = true;
        // Applies with and without the credit, so the item has a base on record either way. For a
        // CT-e the standard base replaces whatever was summed.
        if (g.baseIcms == Decimal() || cte) g.baseIcms = basePadrao;
        if (doDocumento && !g.valorIcmsSt.isZero()) g.baseIcmsSt = baseDoItem(g.valorIcmsSt, g.baseIcmsSt);
        for (auto [coluna, v] : {std::pair{"base_icms", &g.baseIcms}, {"reducao_base_icms", &g.reducaoIcms},
                                 {"aliquota_reducao_icms_st", &g.reducaoIcms}, {"base_icms_st", &g.baseIcmsSt},
                                 {"aliquota_icms_st", &g.aliquotaIcmsSt}, {"valor_icms_st", &g.valorIcmsSt}})
            valor(coluna, *v);

        // 8. PIS/COFINS, by the COFINS situation.
        const Situacao pis = lida(pisLidos, Q_SituacaoPisCofinsGravacao_SQL, g.cofinsPara, "PIS/COFINS");
        // These start at 0 and are filled only with the credit, so an item without it writes zero
        // rates and amounts while its bases remain.
        Decimal aliquotaPis, aliquotaCofins, valorPis, valorCofins;
        // Both columns take part: the first must be 1 and the second anything but 1. The two
        // contributions share the situation and are credited together or not at all.
        if (pis.tipo == 1 && pis.outro != 1) {
            aliquotaPis = g.aliquotaPis;
            aliquotaCofins = g.aliquotaCofins;
            valorPis = g.valorPis;
            valorCofins = g.valorCofins;
            poe("credita_pis", 1);
            poe("credita_cofins", 1);
            geraCustoMedio = true;
        } else {
            poe("credita_pis", 0);
            poe("credita_cofins", 0);
        }
        if (doDocumento) {
            // One base for both, the document's PIS or the standard one.
            if (g.basePis == Decimal()) g.basePis = g.baseCofins = basePadrao;
        } else {
            if (!cte) {
                if (g.basePis == Decimal()) g.basePis = basePadrao;
                if (g.baseCofins == Decimal()) g.baseCofins = basePadrao;
            }
            // A base of 1000.00 at 1.65% gives 16.50 and, below, at 7.6% gives 76.00. With a rate
            // of 0 the line does nothing: a credited item keeps the document's amount and one
            // without the credit stays at 0.
            if (aliquotaPis > Decimal()) valorPis = g.valorPis = Percentual(g.basePis, aliquotaPis);
            if (aliquotaCofins > Decimal()) valorCofins = g.valorCofins = Percentual(g.baseCofins, aliquotaCofins);
        }
        for (auto [coluna, v] : {std::pair{"aliquota_pis", &aliquotaPis}, {"percentual_pis", &aliquotaPis}, {"aliquota_cofins", &aliquotaCofins},
                                 {"percentual_cofins", &aliquotaCofins}, {"valor_pis", &valorPis}, {"valor_cofins", &valorCofins},
                                 {"base_pis", &g.basePis}, {"base_cofins", &g.baseCofins}})
            valor(coluna, *v);

        // 9. Automatic entry taxes.
        poe("liberado_valor_icms_nfe", vImpostoEntradaAutomatico ? 0 : 1);
        // The rule columns are filled together with the automatic taxes or left null together,
        // matching iniciaItemGravacao.
        poe("id_parametro_imp_ent_icms", vImpostoEntradaAutomatico ? g.regraIcms : QVariant());
        poe("id_parametro_imp_ent_ipi", vImpostoEntradaAutomatico ? g.regraIpi : QVariant());
        poe("id_parametro_imp_ent_piscofins", vImpostoEntradaAutomatico ? g.regraPisCofins : QVariant());
        // One object per merged item, in the order of agrupados. insereItensGravacao depends on
        // it, as it pairs the two by position.
        linhas.append(r);
    }
    // 10, 11.
    insereItensGravacao(nota, agrupados, linhas, false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::insereItensGravacao(qint64 nota, const std::vector<ItemGravacao>& agrupados,
                                                                   const QJsonArray& linhas, bool destacaIpiDoMaterial) {
    // All items go in one statement as a JSON array, whose keys must match the names the statement
    // reads. The quantity calculation is switched on by the screen's own setting or by the
    // generation that uses the document's values.
    Sql(Q_InsereItemNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                               {"CALCULA_QTD", calcula_qtd != 0 || geracao_.gravacaoValoresDoDocumento ? 1 : 0},
                               {"DESTACA_IPI_DO_MATERIAL", destacaIpiDoMaterial ? 1 : 0},
                               {"ITENS", QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact))}})
        .Exec();
    // A CT-e learns the parameters of each item, under the description of its row.
    if (EspecieDocumentoXML != QLatin1String("CTe")) return;
    platform::db::ControlsOff quieto(*RxMemoryData);
    for (size_t k = 0; k < agrupados.size(); ++k) {
        // registro is the first grid row of the merged item; moving there makes its description
        // the one the parameters are learned under.
        RxMemoryData->SetRecNo(agrupados[k].registro);
        const QJsonObject r = linhas.at(qsizetype(k)).toObject();
        // Reads back what was prepared for the insert, so the parameters learned are those written
        // on the note, after the credits were decided.
        auto v = [&r](const char* coluna) { return r.value(QString::fromLatin1(coluna)).toVariant(); };
        gravaParametrosCte({{"CODIGO_MATERIAL", v("codigo_material")},
                            {"CODIGO_UNIDADE_MEDIDA", v("codigo_unidade_medida")},
                            {"CODIGO_SITUACAO_TRIBUTARIA", v("codigo_situacao_tributaria")},
                            {"ALIQUOTA_ICMS_NFE", v("aliquota_icms_nfe")},
                            {"SITUACAO_TRIBUTARIA_IPI", v("situacao_ipi")},
                            {"ALIQUOTA_IPI_NFE", v("aliquota_ipi_nfe")},
                            {"SITUACAO_TRIBUTARIA_PIS", v("situacao_pis")},
                            {"ALIQUOTA_PIS", v("aliquota_pis")},
                            {"ALIQUOTA_COFINS", v("aliquota_cofins")}});
    }
}

// 24-25.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abreNotaGerada(qint64 nota) {
    // Shows the stored note in the browser, tells the clerk and opens it for editing. The browser
    // is refreshed first, then the detail is loaded and its import state set, because the edit
    // started at the end works on both.
    pnlGerandoNota->move(400, 264);
    pnlGerandoNota->show();
    pnlGerandoNota->raise();
    // The method keeps the thread busy, so an ordinary update would wait until it is over; repaint
    // draws the panel at once.
    pnlGerandoNota->repaint();
    // Covers the ways out by exception; on the normal path the panel is hidden earlier, so that it
    // does not stand behind the message box.
    rtl::ScopeExit escondePainel([this] { pnlGerandoNota->hide(); });
    TF_Nota_Entrada_Novo* navegador = F_Nota_Entrada_Novo.get();
    navegador->FormShow(this);
    navegador->AbreNotas(navegador->Q_Empresa->Active() && !navegador->Q_Empresa->IsEmpty()
                             ? navegador->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()
                             : CodigoEmpresa,
                         nota);
    // When the browser stands on another company the note is not among its rows. The second
    // attempt uses the note's own company.
    if (navegador->Q_Nota_Entrada->IsEmpty()) navegador->AbreNotas(CodigoEmpresa, nota);
    auto* detalhe = navegador->Detalhe();
    auto& itens = *detalhe->Q_Item_Entrada;
    // The items query is closed before its parameter changes and opened again, so that it shows
    // the new note's rows and not those loaded before.
    itens.Close();
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
    itens.Open();
    detalhe->solicita_boletim_ocorrencia = 0;
    detalhe->SequenceNotaEntradaImportacao = nota;
    detalhe->HabilitaFornecedorOuCliente(int(navegador->Q_Nota_Entrada->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger()));
    // Set before B_AlteraClick, together with the detail's fields above, so that the edit begins
    // knowing the note came from an XML.
    velmo::NotaGeradaPorXML = true;
    pnlGerandoNota->repaint();
    pnlGerandoNota->hide();
    MessageBox(QStringLiteral("Documento ") + NumeroNota + TextoGravacao(" - Dados Importados com sucesso."), TextoGravacao(kTituloInformacao),
               MB_OK | MB_ICONINFORMATION);
    navegador->B_AlteraClick(this);
    // Comes last, since the steps above still use this screen: its panel, its number and itself as
    // the sender of the click.
    Close();
}

// ---- The steps that write learned rows, costs, orders, titles, related documents and the XML.

// 6. With no cost split given and orders listed, each item of direct application is split over
// the orders' accounts and cost objects, as the grid splits a material chosen.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoCustoAutomatica() {
    auto& c = *RxMDistribuicaoCusto;
    // The filter is lifted before the emptiness test: a filtered table can look empty while it
    // holds the lines of another item, and the split would then be added on top of them.
    c.SetFiltered(false);
    // Lines already there are the clerk's and are left alone; without orders there is nothing to
    // split by.
    if (!c.IsEmpty() || ordensDoMemo().isEmpty()) return;
    auto& d = *RxMemoryData;
    platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
    for (d.First(); !d.Eof(); d.Next())
        if (CampoGravacao(d, "AplicacaoDireta").AsInteger() == 1) distribuiCustoOrdemCompra(CampoGravacao(d, "ProdutoPara").AsString());
    // Lifted once more after the splits, so whoever reads the table next finds the lines of all
    // items.
    c.SetFiltered(false);
}
// 14. The supplier's code of each material, kept as the document writes it (trimmed): the next
// document of the supplier finds the material by the very code.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaMateriaisFornecedor() {
    // Material and code, the last row of a material giving its code.
    QStringList materiais, codigos;
    // Maps a material to its place in both lists, so a later row can overwrite the code in place.
    // Rows (10, A1), (20, B1), (10, A2) give materials 10, 20 with codes A2, B1.
    std::unordered_map<QString, qsizetype> posicao;
    auto& d = *RxMemoryData;
    {
        platform::db::ControlsOff quieto(d);
        for (d.First(); !d.Eof(); d.Next()) {
            const QString material = CampoGravacao(d, "ProdutoPara").AsString().trimmed();
            const QString codigo = NormalizaChaveDePara(ChaveDePara::CodigoFornecedor, CampoGravacao(d, "ProdutoDe").AsString());
            // A pair with either side blank teaches nothing and would store a blank code or
            // material.
            if (material.isEmpty() || codigo.isEmpty()) continue;
            // The size of the list before the addition is the index the new entry will get, so the
            // list must grow in the same step, which the branch below does.
            const auto [i, novo] = posicao.try_emplace(material, materiais.size());
            if (novo) {
                materiais << material;
                codigos << codigo;
            } else {
                codigos[i->second] = codigo;
            }
        }
    }
    if (materiais.isEmpty()) return;
    Sql(Q_AprendeMateriaisFornecedor_SQL, {{"CODIGO_FORNECEDOR", codFornec},
                                           {"MATERIAIS", platform::db::ArrayText(materiais)},
                                           {"CODIGOS", platform::db::ArrayText(codigos)}})
        .Exec();
}

// 16. The units the materials came in, and the category's mappings of the rows not marked
// "Agrupar Qtde", under the keys the mapping pass looks them up by; one statement a table.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaAprendizado() {
    // Each key once, the last row giving its value, in the order of the first.
    struct Aprendidos {
        // Two lists kept side by side, with the position of each key. The lists go to the database
        // as arrays, and the map is what makes a repeated key replace its value instead of adding
        // a second entry.
        QStringList de, para;
        std::unordered_map<QString, qsizetype> posicao;
        void poe(const QString& chave, const QString& valor) {
            const auto [i, novo] = posicao.try_emplace(chave, de.size());
            if (novo) {
                de << chave;
                para << valor;
            } else {
                para[i->second] = valor;
            }
        }
    } conversoes, fatores, cfop, icms, ipi, pisCofins;
    auto& d = *RxMemoryData;
    {
        platform::db::ControlsOff quieto(d);
        for (d.First(); !d.Eof(); d.Next()) {
            const QString material = CampoGravacao(d, "ProdutoPara").AsString().trimmed();
            QString unidade = CampoGravacao(d, "UnidadeMedida").AsString().trimmed();
            // Applied before the key is built, so "cx" and "CX" become one unit in the generations
            // that learn in upper case.
            if (geracao_.aprendeUnidadeMaiuscula) unidade = unidade.toUpper();
            // A unit without its factor teaches nothing.
            if (!material.isEmpty() && !unidade.isEmpty() && !CampoGravacao(d, "FatorConversao").IsNull()) {
                // The line break joins material and unit into one key and is cut again below. Both
                // lists are fed with the same keys in the same order, so entry n of conversoes.de
                // belongs to entry n of fatores.para.
                const QString par = material + u'\n' + unidade;
                conversoes.poe(par, par);
                fatores.poe(par, CampoGravacao(d, "FatorConversao").AsDecimal().toString());
            }
            // Placed after the units on purpose: a marked row still teaches its conversion, but
            // its tax mappings were not checked by conferePara and are not learned.
            if (Marcado(d)) continue;
            auto texto = [&d](const char* c) { return CampoGravacao(d, c).AsString().trimmed(); };
            // A row without the document's CFOP, or without its PIS/COFINS situation below, adds
            // no mapping for it. ICMS and IPI have no such test and are stored under their
            // normalized key.
            if (!texto("CfopDe").isEmpty()) cfop.poe(texto("CfopDe"), texto("CfopPara"));
            icms.poe(NormalizaChaveDePara(ChaveDePara::SituacaoIcms, texto("IcmsDe")), texto("IcmsPara"));
            // The situation goes back as the register writes it, for the next pass to take it.
            ipi.poe(NormalizaChaveDePara(ChaveDePara::SituacaoIpi, texto("IpiDe")), texto("IpiPara"));
            if (!texto("CofinsDe").isEmpty()) pisCofins.poe(NormalizaChaveDePara(ChaveDePara::SituacaoPisCofins, texto("CofinsDe")), texto("CofinsPara"));
        }
    }
    if (!conversoes.de.isEmpty()) {
        QStringList materiais, unidades;
        for (const QString& par : conversoes.de) {
            // The first section is the material, and the rest after the first line break is the
            // unit.
            materiais << par.section(u'\n', 0, 0);
            unidades << par.section(u'\n', 1);
        }
        Sql(Q_AprendeConversoes_SQL, {{"MATERIAIS", platform::db::ArrayText(materiais)},
                                      {"UNIDADES", platform::db::ArrayText(unidades)},
                                      {"FATORES", platform::db::ArrayText(fatores.para)}})
            .Exec();
    }
    const qint64 categoria = FSeqCategoriaEntrada.toLongLong();
    for (const auto& [sql, aprendidos] : {std::pair<const char*, Aprendidos*>{Q_AprendeCfop_SQL, &cfop}, {Q_AprendeIcms_SQL, &icms},
                                          {Q_AprendeIpi_SQL, &ipi}, {Q_AprendePisCofins_SQL, &pisCofins}}) {
        // A table with nothing to learn is skipped, so no statement runs with empty arrays.
        if (aprendidos->de.isEmpty()) continue;
        Sql(sql, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                  {"DE", platform::db::ArrayText(aprendidos->de)},
                  {"PARA", platform::db::ArrayText(aprendidos->para)}})
            .Exec();
    }
}
// 18. The cost lines of the distribution; a line without its warehouse takes the one of the last
// aggregated item that had one.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaObjetosCusto(qint64 nota) {
    auto& c = *RxMDistribuicaoCusto;
    // The distribution is written whole, so a filter left from the grid must not narrow the walk
    // or make the table look empty.
    c.SetFiltered(false);
    if (c.IsEmpty()) return;
    QString almoxarifadoItens;
    auto& a = *RxMemoryDataAux;
    for (a.First(); !a.Eof(); a.Next())
        if (!CampoGravacao(a, "CodigoAlmoxarifado").IsNull()) almoxarifadoItens = CampoGravacao(a, "CodigoAlmoxarifado").AsDecimal().toString();
    QStringList materiais, almoxarifados, objetos, contas, valores;
    platform::db::ControlsOff quieto(c);
    for (c.First(); !c.Eof(); c.Next()) {
        materiais << CampoGravacao(c, "ProdutoPara").AsString();
        const Decimal almoxarifado = CampoGravacao(c, "CodigoAlmoxarifado").AsDecimal();
        // A null warehouse reads as 0 and is treated like one. If no merged item had a warehouse
        // either, the text stays empty.
        almoxarifados << (almoxarifado.isZero() ? almoxarifadoItens : almoxarifado.toString());
        // The arrays are read side by side by the statement, so each line of the distribution must
        // add one entry to every list, blank or not.
        objetos << CampoGravacao(c, "CodigoObjetoCusto").AsString().trimmed();
        contas << CampoGravacao(c, "CodigoContaContabil").AsString();
        valores << CampoGravacao(c, "Valor").AsDecimal().toString();
    }
    // A line whose account is no commitment, or whose cost object is unknown, is left out by the
    // insert and named to the clerk, rather than the database's refusal.
    if (Sql(Q_InsereDistribuicaoCusto_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                            {"MATERIAIS", platform::db::ArrayText(materiais)},
                                            {"ALMOXARIFADOS", platform::db::ArrayText(almoxarifados)},
                                            {"OBJETOS", platform::db::ArrayText(objetos)},
                                            {"CONTAS", platform::db::ArrayText(contas)},
                                            {"VALORES", platform::db::ArrayText(valores)}})
            .Exec() == materiais.size())
        return;
    // Reached when fewer rows were inserted than lines sent. The same arrays are asked again to
    // find a line that was left out and the reason.
    Sql falta(Q_DistribuicaoSemEmpenho_SQL, {{"MATERIAIS", platform::db::ArrayText(materiais)},
                                             {"CONTAS", platform::db::ArrayText(contas)},
                                             {"OBJETOS", platform::db::ArrayText(objetos)}});
    Query& q = falta.Open();
    const QString item = TextoGravacao(" da Distribuição Financeira do item ") + q.FieldByName(QStringLiteral("material")).AsString();
    // An account in the answer means the account is at fault; without one it is the cost object.
    // Both ways throw, so a partial distribution does not survive.
    if (!q.FieldByName(QStringLiteral("conta")).IsNull())
        throw rtl::Exception(TextoGravacao("A Conta Contábil ") + q.FieldByName(QStringLiteral("conta")).AsString() + item +
                             TextoGravacao(" não está cadastrada como Empenho!"));
    throw rtl::Exception(TextoGravacao("O Objeto de Custo ") + q.FieldByName(QStringLiteral("objeto")).AsString() + item +
                         TextoGravacao(" não existe!"));
}
// 19. The purchase orders the note delivers, with their delivered quantities.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaOrdensCompra(qint64 nota) {
    const QStringList ordens = ordensDoMemo();
    if (ordens.isEmpty()) return;
    // The count of rows inserted decides: if the statement linked no order, there are no delivered
    // quantities to update.
    if (Sql(Q_InsereOrdemCompra_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"ORDENS", platform::db::ArrayText(ordens)}}).Exec() == 0) return;
    Sql(Q_AtualizaOrdemCompra_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"DATA_ENTRADA", QDateTime(edt_Data->Date(), QTime(0, 0))}}).Open();
}
// 20. The payable titles, in the order of their due dates and numbered so, each supplier's in
// one statement of the titles' writer (cost split and approval with them); an inactive supplier
// stops the save.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaTitulos(qint64 nota) {
    if (RxMTitulos->IsEmpty()) return;
    // The order is fixed here once. The position in this vector is the title's number within the
    // note, so the calls below receive ranges of it and not copies.
    const std::vector<TituloGravacao> titulos = titulosGravacao();
    // Checks the suppliers of all titles before the first one is written.
    confereFornecedoresTitulos(titulos);
    const QVariant empresaLocal =
        Sql(Q_ParametroCobranca_SQL, {{"USUARIO", velmo::RetornaUsuario()}, {"CODIGO_EMPRESA", CodigoEmpresa}}).Value();
    // Groups neighbours with the same supplier: titles of suppliers A, A, B, A in due date order
    // make three calls, for the ranges 0-2, 2-3 and 3-4. Keeping to neighbours preserves the order
    // by due date.
    for (size_t i = 0; i < titulos.size();) {
        size_t fim = i;
        while (fim < titulos.size() && titulos[fim].fornecedor == titulos[i].fornecedor) ++fim;
        gravaParcelasTitulos(nota, empresaLocal, titulos, i, fim);
        i = fim;
    }
}

std::vector<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TituloGravacao> TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::titulosGravacao() {
    auto& t = *RxMTitulos;
    std::vector<TituloGravacao> titulos;
    platform::db::ControlsOff quieto(t, platform::db::ControlsOff::KeepRecord);
    // The two columns of advances do not exist in every layout of the table. They are looked up
    // once before the walk, and a null pointer means no title is an advance.
    platform::db::Field* adiantamento = t.FindField(QStringLiteral("Adiantamento"));
    platform::db::Field* sequencial = t.FindField(QStringLiteral("SequencialTitulo"));
    for (t.First(); !t.Eof(); t.Next()) {
        TituloGravacao x{CampoGravacao(t, "Fornecedor").AsInteger(), CampoGravacao(t, "DataVencimento").AsDateTime().date(),
                         CampoGravacao(t, "Valor").AsDecimal(), CampoGravacao(t, "Aprovado").AsInteger() == 1};
        // A mark that is no number is no advance.
        if (adiantamento && adiantamento->AsString().trimmed() == QLatin1String("1")) {
            x.adiantamento = true;
            // The sequence is taken for advances alone, and is 0 if the table has the mark but not
            // the sequence.
            x.sequencialTitulo = sequencial ? sequencial->AsInteger() : 0;
        }
        titulos.push_back(x);
    }
    // Stable, so titles due on the same day keep the order in which they were entered. A title
    // without a valid date sorts before the dated ones.
    std::stable_sort(titulos.begin(), titulos.end(), [](const TituloGravacao& a, const TituloGravacao& b) { return a.vencimento < b.vencimento; });
    return titulos;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::confereFornecedoresTitulos(const std::vector<TituloGravacao>& titulos) {
    std::set<qint64> conferidos;
    for (const TituloGravacao& x : titulos) {
        // The insert fails for a supplier seen before, so one with twelve instalments is looked up
        // once.
        if (!conferidos.insert(x.fornecedor).second) continue;
        const QVariant entidade = velmo::RetornaValorCampo(QStringLiteral("velmo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                                           QStringLiteral("codigo_fornecedor"), QString(), x.fornecedor);
        // Tested before the entity is used: a supplier not registered has no entity whose status
        // could be asked.
        if (entidade.isNull())
            recusaCaixaGravacao(comNumero(" - Fornecedor ") + QString::number(x.fornecedor) + TextoGravacao(" do título não está cadastrado."),
                        TextoGravacao(kTituloInformacao), MB_OK | MB_ICONINFORMATION);
        if (velmo::EntidadeAtiva(entidade.toLongLong())) continue;
        const QString inativo = TextoGravacao("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        if (geracao_.gravacaoRecusasLevantam) throw rtl::Exception(nNF + QStringLiteral(" - ") + inativo);
        recusaGravacao(inativo, MsgDlgType::mtError);
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaParcelasTitulos(qint64 nota, const QVariant& empresaLocal, const std::vector<TituloGravacao>& titulos,
                                                                   size_t de, size_t ate, const QVariant& especie, bool porPosicao) {
    // Writes the titles from de up to but not including ate, which must not be an empty range and
    // must belong to one supplier, as that of the first title is sent for them all.
    QStringList valores, vencimentos, aprovadas, posicoes;
    for (size_t i = de; i < ate; ++i) {
        valores << titulos[i].valor.toString();
        // A title without a due date sends an empty text, which keeps the arrays the same length.
        vencimentos << (titulos[i].vencimento.isValid() ? titulos[i].vencimento.toString(Qt::ISODate) : QString());
        aprovadas << (titulos[i].aprovado ? QStringLiteral("1") : QStringLiteral("0"));
        // Counted over the whole note and not over this call: a range starting at index 2 begins
        // with position 3. The positions are sent only when porPosicao asks for them; otherwise
        // the parameter is null.
        posicoes << QString::number(i + 1);
    }
    Sql(payables::GeraParcelasNota_SQL, {{QStringLiteral("sequencial_nota_entrada"), nota},
                                         {QStringLiteral("codigo_fornecedor"), titulos[de].fornecedor},
                                         {QStringLiteral("codigo_empresa_local"), empresaLocal},
                                         {QStringLiteral("valores"), platform::db::ArrayText(valores)},
                                         {QStringLiteral("vencimentos"), platform::db::ArrayText(vencimentos)},
                                         {QStringLiteral("aprovadas"), platform::db::ArrayText(aprovadas)},
                                         {QStringLiteral("especie"), especie},
                                         {QStringLiteral("posicoes"), porPosicao ? QVariant(platform::db::ArrayText(posicoes)) : QVariant()}})
        .Value();
}
// 21. The documents the CT-e refers to, when the category relates them.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaDocumentosRelacionados(qint64 nota) {
    // The category's flag must be exactly 1; a null or any other value leaves the documents out.
    if (q_CategoriaEntrada->FieldByName(QStringLiteral("RELACIONAR_DOCUMENTOS")).AsInteger() != 1) return;
    insereDocumentosRelacionados(nota, false);
}

// Collects the related documents into parallel arrays and inserts them in one statement. The flag
// mantemNaoEncontrado is passed on to the statement, and gravaDocumentosRelacionados sends it as
// false.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::insereDocumentosRelacionados(qint64 nota, bool mantemNaoEncontrado,
                                                                          const std::function<void(const QStringList&)>& confere) {
    auto& r = *RxMemoryDocRelacionados;
    if (r.IsEmpty()) return;
    QStringList chaves, modelos, notas, emissoes, especies, series, valores;
    platform::db::ControlsOff quieto(r);
    for (r.First(); !r.Eof(); r.Next()) {
        chaves << CampoGravacao(r, "chaveacesso").AsString().trimmed();
        modelos << CampoGravacao(r, "Mod").AsString().trimmed();
        // A missing number goes as an empty text and not as 0, which would look like a real note
        // number.
        notas << (CampoGravacao(r, "Nota").IsNull() ? QString() : CampoGravacao(r, "Nota").AsDecimal().toString());
        emissoes << CampoGravacao(r, "DataEmissao").AsString().trimmed();
        especies << CampoGravacao(r, "especie").AsString();
        series << CampoGravacao(r, "serie").AsString();
        valores << CampoGravacao(r, "Valor").AsString().trimmed();
    }
    // The caller's optional check sees the keys before anything is written, so it can stop the
    // insert by throwing. It does not run when there are no related documents.
    if (confere) confere(chaves);
    Sql(Q_insereDocReferenciado_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                      {"MANTEM_NAO_ENCONTRADO", mantemNaoEncontrado ? 1 : 0},
                                      {"CODIGO_EMPRESA", CodigoEmpresa},
                                      {"CHAVES", platform::db::ArrayText(chaves)},
                                      {"MODELOS", platform::db::ArrayText(modelos)},
                                      {"NOTAS", platform::db::ArrayText(notas)},
                                      {"EMISSOES", platform::db::ArrayText(emissoes)},
                                      {"ESPECIES", platform::db::ArrayText(especies)},
                                      {"SERIES", platform::db::ArrayText(series)},
                                      {"VALORES", platform::db::ArrayText(valores)}})
        .Exec();
}
// The document's text is kept whatever its length, inside the save's transaction.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaArquivoXML(qint64 nota) {
    // The bytes are read as UTF-8 and stored under the note's number, so the header row must exist
    // already.
    Sql(Q_GravaXML_SQL, {{"ARQUIVO_XML", QString::fromUtf8(XMLDocument1.XML)}, {"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
}

}  // namespace purchase

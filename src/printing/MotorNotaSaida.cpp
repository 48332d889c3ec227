/*
 * Prints invoices at fixed lines and columns, driven by a layout that lists blocks of fields.
 * Executa opens the printer job and the notes query, then takes each note through imprimeNota:
 * numera settles its number, executaBloco prints the blocks in the layout's order, and marca
 * stores the result. The running state in e_ (cursor line, row counts, number, transaction flag)
 * is reset or advanced along the way, so the order of blocks matters. Database work is committed
 * only after the printer accepted the sheet, except on forms that confirm note by note.
 */
#include "printing/MotorNotaSaida.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "printing/MotorNotaSaida_SQL.h"
#include "printing/MotorNotaSaidaEstado.h"
#include "printing/MotorNotaSaidaPalvint_SQL.h"
#include "printing/MotorNotaSaidaPedido_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using platform::print::DotMatrixPrinter;
using platform::print::EstadoBotao;

const char kMensagemLimiteItens[] = "A nota possui mais itens que o permitido!";
const char kMensagemSemPorta[] = "Não há cadastro de porta para impressão para o tipo de faturamento.";

// Puts a point after the first digit: 5102 becomes 5.102. A blank code stays empty instead of
// printing a lone point.
QString FormataCfop(const QString& codigo) {
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return c;
    return rtl::Copy(c, 1, 1) + QLatin1Char('.') + rtl::Copy(c, 2, 15);
}

// Cuts by position, so it needs the 14 bare digits: 12345678000195 becomes 12.345.678/0001-95. A
// shorter or empty text still gets the punctuation, so callers strip other characters first or
// check the length.
QString MascaraCnpj(const QString& g) {
    return rtl::Copy(g, 1, 2) + '.' + rtl::Copy(g, 3, 3) + '.' + rtl::Copy(g, 6, 3) + '/' + rtl::Copy(g, 9, 4) + '-' +
           rtl::Copy(g, 13, 2);
}

// The same cut by position for 11 bare digits, in groups of 3, 3, 3 and 2.
QString MascaraCpf(const QString& g) {
    return rtl::Copy(g, 1, 3) + '.' + rtl::Copy(g, 4, 3) + '.' + rtl::Copy(g, 7, 3) + '-' + rtl::Copy(g, 10, 2);
}

// Fills each line with as many whole words as fit. At width 10, "nota fiscal de" gives "nota" and
// "fiscal de", because "nota fiscal" needs 11. Only blanks and tabs separate words, so callers
// flatten line breaks beforehand. The width must be at least 1, since the inner loop shortens a
// long word by it.
QStringList QuebraTexto(const QString& texto, int largura) {
    QStringList linhas;
    QString atual;
    for (QString palavra : texto.split(QRegularExpression(QStringLiteral("[ \t]+")), Qt::SkipEmptyParts)) {
        // A word wider than the line is cut into full lines, after the pending line is written out
        // to keep the order. At width 10, 25 characters give two full lines, and the last 5 start
        // the next one.
        while (palavra.size() > largura) {
            if (!atual.isEmpty()) linhas << atual, atual.clear();
            linhas << palavra.left(largura);
            palavra = palavra.mid(largura);
        }
        if (atual.isEmpty())
            atual = palavra;
        else if (atual.size() + 1 + palavra.size() <= largura)
            atual += QLatin1Char(' ') + palavra;
        else
            linhas << atual, atual = palavra;
    }
    if (!atual.isEmpty()) linhas << atual;
    return linhas;
}

// Lays the instalments side by side and wraps at the column limit. With texts of 30 characters and
// a limit of 80, the first starts at column 1 and the second at 41; the third would start at 81,
// so it goes to column 1 of the next line. A text that alone reaches past the limit also moves
// down a line.
std::vector<TextoPosicionado> ParcelasFluindo(const QStringList& textos, int linha, int limiteColuna) {
    std::vector<TextoPosicionado> r;
    int coluna = 1;
    for (const QString& t : textos) {
        if (coluna + t.size() > limiteColuna) {
            ++linha;
            coluna = 1;
        }
        r.push_back({linha, coluna, t});
        // Ten blank columns separate neighbouring instalments.
        coluna += int(t.size()) + 10;
    }
    return r;
}

// Pads on the right only; a text already as wide as the column or wider passes whole.
QString PreencheEspacosQuelmar(const QString& texto, int largura) {
    return texto.size() >= largura ? texto : texto + QString(largura - texto.size(), QLatin1Char(' '));
}

namespace {

// A body that does not fit its form: the note is rolled back before the message shows.
struct CorpoExcedido {};

// Gives null for a missing or closed query and for an unknown column, so callers can treat all
// three as "no value".
Field* campoDe(Query* q, const QString& nome) { return q && q->Active() ? q->FindField(nome) : nullptr; }

// The mask is applied before the null test, so a null field with a mask is formatted as a number,
// while one without a mask prints nothing. Dates without a mask print without their time.
QString textoDeCampo(Field* f, const QString& mascara) {
    if (!f) return QString();
    if (!mascara.isEmpty()) return rtl::FormatFloat(mascara, f->AsDecimal());
    if (f->IsNull()) return QString();
    const QVariant v = f->Value();
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return rtl::DateToStr(f->AsDate());
    return f->AsString();
}

// Nenhum returns the text untouched and ignores the width; the other choices need one set in the
// layout.
QString alinha(const QString& t, Alinhamento a, int largura) {
    switch (a) {
        case Alinhamento::Nenhum: return t;
        case Alinhamento::RetRec: return invoicing::RetRec(t, largura);
        case Alinhamento::Direita: return Rotinas::AlinhaDireita(t, largura);
        case Alinhamento::Esquerda: return Rotinas::AlinhaEsquerda(t, largura);
        case Alinhamento::PreencheDireita: return PreencheEspacosQuelmar(t, largura);
    }
    return t;
}

// True for TIPO 4, 5 and 6; imprimeCorpo asks only about rows that carry no product.
bool ehLinhaTexto(Query* q) {
    // The template's body-text rows: the note's body text in three parts.
    const int tipo = int(q->FieldByName(QStringLiteral("TIPO")).AsInteger());
    return tipo >= 4 && tipo <= 6;
}

}  // namespace

namespace {

// Gives the engine the screen's queries and counters through the general source interface. It
// holds a reference, so the screen must outlive it.
class FonteNotaFaturada : public FonteNotaSaida {
public:
    explicit FonteNotaFaturada(invoicing::TF_Nota_Faturada& t) : t_(t) {}
    Query* Notas() override { return t_.Q_Imprime_Nota; }
    Query* Itens() override { return t_.Q_Item_Nota; }
    Query* Parametros() override { return t_.Q_Parametros; }
    Query* Frete() override { return t_.Q_Frete; }
    // Returned by reference: what numera and marca assign or add goes straight into the screen's
    // running number.
    qint64& NumeroNotaInicial() override { return t_.numero_nota_inicial; }
    double ControlaFormulario() const override { return t_.controla_formulario; }

private:
    invoicing::TF_Nota_Faturada& t_;
};

}  // namespace

// The layout names which of the screen's printer components the form uses. The printer and the
// queries stay the screen's; only the source adapter and the state are created here.
MotorNotaSaida::MotorNotaSaida(invoicing::TF_Nota_Faturada& tela, const LayoutNotaSaida& layout)
    : tela_(&tela), layout_(layout), e_(new Estado) {
    fonte_ = fontePropria_ = new FonteNotaFaturada(tela);
    switch (layout.componente) {
        case Componente::RDprint: imp_ = tela.RDprint; break;
        case Componente::RDprint1: imp_ = tela.RDprint1; break;
        case Componente::RDprint2: imp_ = tela.RDprint2; break;
        case Componente::RDprint3: imp_ = tela.RDprint3; break;
        case Componente::RDprint4: imp_ = tela.RDprint4; break;
    }
    db_ = &platform::db::Database::byName(QStringLiteral("Data_Base"));
}

// Deletes through fontePropria_, the source created in the constructor, and not through fonte_,
// which is the pointer the engine works with. The screen, printer and database are borrowed and
// left alone.
MotorNotaSaida::~MotorNotaSaida() {
    delete fontePropria_;
    delete e_;
}

// Must run before the job opens and after Executa copied the preview options. Lines per inch and
// the print manager change only when the layout defines them; otherwise the printer keeps its
// current setting.
void MotorNotaSaida::preparaPagina() {
    imp_->TamanhoQteLinhas = layout_.linhas;
    imp_->TamanhoQteColunas = layout_.colunas;
    if (layout_.defineLpp) imp_->TamanhoQteLPP = layout_.lpp;
    imp_->FonteTamanhoPadrao = layout_.pitch;
    if (layout_.defineGerenciador) imp_->UsaGerenciadorImpr = layout_.gerenciador;
    if (layout_.previaForcada) imp_->OpcoesPreview.Preview = true;
}

// Blank entries between commas are skipped and the rest trimmed, so "12, 15," gives 12 and 15. An
// empty text gives an empty list, which is not an error here.
QStringList MotorNotaSaida::chavesDaTela() const {
    // The screen's list of keys, bound: a text that is not a list of numbers is refused.
    QStringList chaves;
    for (const QString& parte : tela_->clausula_in.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        parte.trimmed().toLongLong(&ok);
        if (!ok)
            throw rtl::Exception(QStringLiteral("A lista de notas a imprimir é inválida: \"%1\".").arg(tela_->clausula_in));
        chaves << parte.trimmed();
    }
    return chaves;
}

// Opens the notes from the layout's own statement or from the text the screen prepared. Either way
// the keys are bound as one array text, 12 and 15 becoming {12,15}, and the query is left on its
// first row for Executa's loop.
void MotorNotaSaida::abreConsultaNotas() {
    const QStringList chaves = chavesDaTela();
    if (layout_.consultaPropria) {
        Query* q = fonte_->Notas();
        q->Close();
        q->ClearSql();
        q->SetSql(QString::fromUtf8(layout_.consultaPropria));
        q->ParamByName(QStringLiteral("lista_notas")).setAsString(QLatin1Char('{') + chaves.join(QLatin1Char(',')) + QLatin1Char('}'));
        q->Open();
        q->First();
        return;
    }
    if (tela_->sql_impressao.trimmed().isEmpty())
        throw rtl::Exception(QStringLiteral("A consulta das notas a imprimir não foi preparada pela tela de notas faturadas."));
    Query* q = fonte_->Notas();
    q->Close();
    q->ClearSql();
    // The selection is appended to the screen's text; a non-zero soNota_ picks the variant for a
    // single note.
    QString texto = tela_->sql_impressao + QString::fromUtf8(soNota_ ? Selecao_Nota_Unica_SQL : Selecao_Notas_SQL);
    // Wraps the finished statement, selection included, so the layout's outer part works on the
    // notes already chosen.
    if (layout_.consultaNotas.antes)
        texto = QString::fromUtf8(layout_.consultaNotas.antes) + texto + QString::fromUtf8(layout_.consultaNotas.depois);
    q->SetSql(texto);
    q->ParamByName(QStringLiteral("lista_notas")).setAsString(QLatin1Char('{') + chaves.join(QLatin1Char(',')) + QLatin1Char('}'));
    if (soNota_) q->ParamByName(QStringLiteral("nota_unica")).setValue(soNota_);
    q->Open();
    q->First();
}

// Runs one print from start to end. On a shared sheet job the printer opens once and the notes are
// separated by new pages; with PorNota each note has its own job and transaction. An exception
// reaches the outer catch, which decides between sending and discarding what is on the sheet.
void MotorNotaSaida::Executa() {
    if (dono_) return executaAvulsaServico();
    // Each note is numbered and marked in a transaction of its own, committed as it prints: the
    // run never ends work its caller left open, so it does not start inside it.
    if (db_->inTransaction())
        throw rtl::Exception(QStringLiteral("A impressão das notas não pode começar com uma transação em aberto. Nada foi impresso."));
    // Taken for whole-list runs only; a run for a single note carries on with this layout.
    if (!layout_.layoutsPorEmpresa.empty() && soNota_ == 0) return executaPorEmpresa();
    // A form of its own query prints the screen's list alone: a bad entry is refused before any
    // dialog, an empty list prints and writes nothing.
    if (layout_.consultaPropria && chavesDaTela().isEmpty()) return;
    // Read once per run; abreItens picks the item statement by it.
    e_->calculo = velmo::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
    if (layout_.dialogo == DialogoAbertura::PrintDialog1) {
        // A cancelled dialog ends the run before a job, query or transaction is open, so there is
        // nothing to undo.
        if (!dialogoConfirmado_ && !tela_->PrintDialog1.Execute()) return;
        imp_->EscolheDestino(tela_->PrintDialog1.Printer());
    }
    // A file chosen in the print dialog holds for this run only: the screen's printer serves
    // other routines, which print where their settings say.
    rtl::ScopeExit semArquivo{[this] { imp_->ArquivoSaida.clear(); }};
    // A forced preview is this form's: the screen's printer gets its own choice back, so the
    // routines it serves next print as their settings say.
    const platform::print::OpcoesPreviewImpressora previaDaTela = imp_->OpcoesPreview;
    // Runs on each way out, exceptions and Abort included, and restores the options only when the
    // layout forced the preview.
    rtl::ScopeExit devolvePrevia{[this, previaDaTela] {
        if (layout_.previaForcada) imp_->OpcoesPreview = previaDaTela;
    }};
    preparaPagina();
    const bool porNota = layout_.escopo == EscopoTrabalho::PorNota;
    // Opens the printer and, where the layout asks, its setup. Cancelling stops the run under
    // SetupPara, while under Setup printing goes on.
    auto abreTrabalho = [&] {
        imp_->Abrir();
        if (layout_.dialogo == DialogoAbertura::Setup || layout_.dialogo == DialogoAbertura::SetupPara) {
            const bool ok = imp_->Setup();
            if (!ok && layout_.dialogo == DialogoAbertura::SetupPara) {
                // Closed before the abort, so that no job is left open when the run ends.
                imp_->Fechar();
                rtl::Abort();
            }
            // A form marked only once sent prints from its preview; the others do not print there.
            imp_->OpcoesPreview.BotaoImprimir = imp_->OpcoesPreview.Preview && !layout_.marcaSoEnviado ? EstadoBotao::Inativo
                                                                                                      : EstadoBotao::Ativo;
        }
    };
    // A shared job opens ahead of the query, once for all notes; otherwise the loop opens one per
    // note.
    if (!porNota) abreTrabalho();
    // The numbers and marks of a job's notes are one transaction, committed only once the printer
    // took the job: a job that fails or is refused leaves every note as it was.
    qint64 numeroInicial = fonte_->NumeroNotaInicial();
    // Does nothing while a transaction is open, so the notes of a shared job join the first one's
    // transaction.
    auto iniciaTrabalho = [&] {
        if (e_->transacao) return;
        db_->startTransaction();
        e_->transacao = true;
    };
    auto confirmaTrabalho = [&] {
        if (!e_->transacao) return;
        e_->transacao = false;
        db_->commit();
    };
    // Gives back the screen's running number together with the database work, since a rollback
    // alone would leave the number ahead of what is stored. Without an open transaction it does
    // nothing.
    auto desfazTrabalho = [&] {
        if (!e_->transacao) return;
        e_->transacao = false;
        fonte_->NumeroNotaInicial() = numeroInicial;
        if (db_->inTransaction()) db_->rollback();
    };
    try {
        abreConsultaNotas();
        Query* q = fonte_->Notas();
        while (!q->Eof()) {
            // Set before a per-note job opens, so the port is already the one for this note's
            // billing type.
            if (layout_.portaPorTipoFaturamento) definePorta();
            // A note the form must refuse uses no form: checked before its job opens.
            if (layout_.marcacao == Marcacao::SerieParametros) leSerieParametros();
            if (layout_.verificaAntes) verificaAntesDoTrabalho();
            if (porNota) abreTrabalho();
            iniciaTrabalho();
            // A note that fails is undone alone; the notes before it on the sheet keep theirs. A
            // note that is not marked (a preview) leaves nothing, and nobody waits for its number.
            const QString ponto = QStringLiteral("nota_saida");
            // The savepoint lets one note be undone without losing the earlier notes of the same
            // transaction.
            db_->savepoint(ponto);
            e_->desfazNota = false;
            try {
                imprimeNota();
            } catch (...) {
                // Rolling back to a savepoint outside a transaction would itself fail and hide the
                // first error.
                if (db_->inTransaction()) {
                    db_->rollbackToSavepoint(ponto);
                    db_->releaseSavepoint(ponto);
                }
                throw;
            }
            // Rolling back to a savepoint keeps it defined, so it is released afterwards in both
            // cases.
            if (e_->desfazNota) db_->rollbackToSavepoint(ponto);
            db_->releaseSavepoint(ponto);
            // A form numbered note by note commits each note's number and mark as it prints, so
            // the company's form numbering waits for one note, not for the whole job.
            if (!porNota && layout_.confirmaPorNota) {
                // After the commit the starting number moves up as well, so undoing a later note
                // returns to the last committed number and not to the start of the run.
                confirmaTrabalho();
                numeroInicial = fonte_->NumeroNotaInicial();
            }
            // Advanced before the page break, so that Eof tells whether another note follows and
            // no blank page comes after the last one.
            q->Next();
            if (porNota) {
                imp_->Fechar();
                // A preview closed without printing: the note and the screen's number stay as they were.
                if (layout_.marcaSoEnviado && !imp_->Enviado()) desfazTrabalho();
                // Commits nothing if the line before undid the note, because that cleared the
                // transaction flag.
                confirmaTrabalho();
            } else if (!q->Eof()) {
                imp_->Novapagina();
            }
        }
        q->Close();
        if (!porNota) {
            // The close comes before the commit: if handing over the job fails, the exception
            // arrives with the transaction still open and the catch can decide about it.
            imp_->Fechar();
            confirmaTrabalho();
        }
    } catch (...) {
        // Rethrows the current exception only to learn its type; the original stays active, so the
        // plain throw further down passes it on unchanged.
        const bool excedido = [] {
            try {
                throw;
            } catch (const CorpoExcedido&) {
                return true;
            } catch (...) {
                return false;
            }
        }();
        if (excedido)
            platform::ui::MessageDlg(QString::fromUtf8(kMensagemLimiteItens), platform::ui::MsgDlgType::mtInformation,
                                     platform::ui::mbOK);
        if (layout_.descartaAoFalhar && imp_->Aberto()) {
            // Nothing of a failed job is sent; the note that failed is undone, the ones committed stay.
            imp_->Abandonar();
            desfazTrabalho();
            // The user has already read the limit message, so the run ends with a silent abort;
            // other errors go on to the caller.
            if (excedido) rtl::Abort();
            throw;
        }
        // The failing note was rolled back to its savepoint, so the commit after the close covers
        // just the notes completed before it.
        if (imp_->Aberto()) {
            try {
                // What is on the current sheet is sent, and the notes it holds keep their marks.
                imp_->Fechar();
                confirmaTrabalho();
            } catch (...) {
                desfazTrabalho();
                // After a failure, that first failure is the one the user must see; after the
                // limit's message, the sheet that could not be sent is.
                if (excedido) throw;
            }
        }
        // Has an effect only if the transaction is still open, for instance when the failure came
        // after the job was closed.
        desfazTrabalho();
        if (excedido) rtl::Abort();
        throw;
    }
}

// An existing program tag is replaced by the layout's. Without one, the layout's tag goes in after
// the first word, so it follows SELECT or UPDATE. A text with no blank after its first word, or a
// layout without a tag, is returned unchanged.
QString MotorNotaSaida::sqlProprio(const char* texto) const {
    QString sql = QString::fromUtf8(texto);
    if (layout_.etiqueta.isEmpty()) return sql;
    // The texts this engine builds carry the form's program tag, so a DBA can tell the forms apart.
    static const QRegularExpression kEtiqueta(QStringLiteral("/\\*PRG ?#\\d+\\*/"));
    const QRegularExpressionMatch m = kEtiqueta.match(sql);
    if (m.hasMatch()) return sql.replace(m.capturedStart(), m.capturedLength(), layout_.etiqueta);
    static const QRegularExpression kInicio(QStringLiteral("\\S"));
    const qsizetype palavra = sql.indexOf(QLatin1Char(' '), sql.indexOf(kInicio));
    return palavra < 0 ? sql : sql.insert(palavra, QLatin1Char(' ') + layout_.etiqueta);
}

// Chooses the printer port from the current note and aborts the run when the type has no port row.
void MotorNotaSaida::definePorta() {
    Query* q = fonte_->Notas();
    const QString especie = q->FieldByName(QStringLiteral("ESPECIE")).AsString();
    const double categoria = q->FieldByName(QStringLiteral("CATEGORIA_PEDIDO_NOTA")).AsFloat();
    // Species and category must both match: NS with 99 is type 4, NA with 150 is type 5, and other
    // pairs, such as NS with 150, are type 3.
    const int tipo = especie == QLatin1String("NS") && categoria == 99    ? 4
                     : especie == QLatin1String("NA") && categoria == 150 ? 5
                                                                          : 3;
    Sql p(sqlProprio(Porta_Tipo_Faturamento_SQL));
    auto& r = p.Bind("id", tipo).Open();
    if (r.Eof()) {
        platform::ui::MessageDlg(QString::fromUtf8(kMensagemSemPorta), platform::ui::MsgDlgType::mtWarning,
                                 platform::ui::mbOK);
        rtl::Abort();
    }
    imp_->PortaComunicacao = r.FieldByName(QStringLiteral("PORTA_IMPRESSORA")).AsString();
}

void MotorNotaSaida::numera() {
    Query* q = fonte_->Notas();
    e_->impresso = q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I");
    e_->bloqueado = false;
    e_->numeroTela = fonte_->NumeroNotaInicial();
    if (layout_.semNumeracao) {
        // Without numbering, the stored number is also copied to the screen's running number,
        // which some fields print.
        fonte_->NumeroNotaInicial() = q->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger();
        e_->numero = fonte_->NumeroNotaInicial();
        return;
    }
    if (layout_.marcacao == Marcacao::SituacaoFormulario) {
        // Without form control the form carries the note's number; with it, the screen's running one.
        if (fonte_->ControlaFormulario() == 0)
            fonte_->NumeroNotaInicial() = q->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger();
        e_->numero = fonte_->NumeroNotaInicial();
        return;
    }
    if (layout_.marcacao == Marcacao::NotaNovaFormulario && fonte_->ControlaFormulario() == 0 && e_->impresso) {
        // A reprint keeps the number it was stored with, and the screen's running number follows it.
        fonte_->NumeroNotaInicial() = q->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger();
        e_->numero = fonte_->NumeroNotaInicial();
        return;
    }
    if (layout_.marcacao == Marcacao::NotaNovaFormulario && fonte_->ControlaFormulario() != 0) {
        e_->numero = fonte_->NumeroNotaInicial();
        return;
    }
    if ((layout_.marcacao == Marcacao::NotaC || layout_.marcacao == Marcacao::NotaNova) && e_->impresso) {
        // A reprint carries the number the note was stored with, never one nobody stores.
        e_->numero = q->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger();
        return;
    }
    // With form control on, the screen's running number is used as it stands; marca moves it on
    // afterwards.
    if (fonte_->ControlaFormulario() > 0) {
        e_->numero = fonte_->NumeroNotaInicial();
        return;
    }
    // Timed from just before the numbering query until marca, as a measure of how long other
    // prints of the company may wait.
    e_->bloqueio.start();
    e_->bloqueado = true;
    // A layout may bring its own numbering statement; it must accept the same two parameters, the
    // company and the skip rule as 1 or 0.
    Sql n(sqlProprio(layout_.sqlNumeracao ? layout_.sqlNumeracao : Numero_Formulario_SQL));
    n.Bind("empresa", q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()).Bind("salta", layout_.regraSalto ? 1 : 0);
    fonte_->NumeroNotaInicial() = n.Value().toLongLong();
    e_->numero = fonte_->NumeroNotaInicial();
}

// Stores that the note was printed, in the way its layout's marking calls for, and prepares the
// running number for the next note. It runs after the blocks, because they print the number that
// would be stepped here. When the note is not to be marked it only sets the flag that makes
// Executa roll it back.
void MotorNotaSaida::marca() {
    Query* q = fonte_->Notas();
    // A preview prints nothing from its screen on these forms: a previewed note stays unmarked.
    const bool marcar = layout_.marcacao == Marcacao::NotaC ? !e_->previa && !e_->impresso
                        : layout_.marcacao == Marcacao::SituacaoFormulario || layout_.marcacao == Marcacao::NotaNovaFormulario
                            ? !e_->previa
                        : layout_.marcacao == Marcacao::NotaNova || layout_.marcacao == Marcacao::SerieControlada
                            ? !e_->impresso
                            : true;
    // The series is read from the database at the moment of marking, unlike SerieParametros, which
    // uses the one read before the job opened.
    if (marcar && layout_.marcacao == Marcacao::SerieControlada) {
        Sql serie(sqlProprio(Serie_Controlada_SQL));
        const QString s = serie.Bind("empresa", q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()).Value().toString();
        Sql m(sqlProprio(Marca_Nota_Com_Serie_SQL));
        m.Bind("sequencial_nota_saida", q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Bind("serie", s).Exec();
    } else if (marcar && layout_.marcacao == Marcacao::SerieParametros) {
        Sql m(sqlProprio(Marca_Nota_Com_Serie_SQL));
        m.Bind("sequencial_nota_saida", q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger())
            .Bind("serie", e_->serie)
            .Exec();
    } else if (marcar && layout_.marcacao == Marcacao::SituacaoFormulario) {
        const bool formulario = fonte_->ControlaFormulario() > 0;
        // With form control on, the form's own statement is used; otherwise only the status is
        // marked.
        Sql m(sqlProprio(formulario ? Marca_Nota_Formulario_SQL : Marca_Nota_Situacao_SQL));
        m.Bind("sequencial_nota_saida", q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Exec();
        if (formulario) fonte_->NumeroNotaInicial() += 1;
        // The configuration is read again after each note: with form control on there, once more.
        if (velmo::RetornaConfig(QStringLiteral("controla_formulario")).toDouble() > 0) fonte_->NumeroNotaInicial() += 1;
    } else if (marcar && layout_.marcacao == Marcacao::NotaNovaFormulario) {
        const bool formulario = fonte_->ControlaFormulario() != 0;
        if (formulario) {
            Sql m(sqlProprio(Marca_Nota_Formulario_SQL));
            m.Bind("sequencial_nota_saida", q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Exec();
        } else if (!e_->impresso) {
            // First print only: a reprint without form control reaches neither update and keeps
            // its stored number.
            Sql m(QString::fromUtf8(invoicing::Q_Atualiza_Nota_SQL));
            m.Bind("nota", (long long)e_->numero)
                .Bind("empresa", q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
                .Bind("sequencial_pedido", q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())
                .Bind("sequencial_nota_saida", q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger())
                .Exec();
        }
        // Runs after either branch, reprints included, so the order's lots carry the number on the
        // paper.
        if (layout_.documentoLotes) {
            Sql l(sqlProprio(Documento_Lotes_Pedido_SQL));
            l.Bind("nota_saida", (long long)e_->numero)
                .Bind("sequencial_pedido", q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())
                .Exec();
        }
        // As the screen's form control steps: once for the note, once more when the configuration,
        // read again, has it on.
        if (formulario) fonte_->NumeroNotaInicial() += 1;
        if (velmo::RetornaConfig(QStringLiteral("controla_formulario")).toDouble() > 0) fonte_->NumeroNotaInicial() += 1;
    } else if (marcar && layout_.marcacao == Marcacao::SituacaoSerie) {
        Sql m(sqlProprio(Marca_Nota_Serie_SQL));
        m.Bind("sequencial_nota_saida", q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Exec();
    } else if (marcar) {
        // NotaC uses its own update, which takes the series and species of the note's category as
        // two more values.
        const bool notaC = layout_.marcacao == Marcacao::NotaC;
        Sql m(QString::fromUtf8(notaC ? invoicing::Q_Atualiza_NotaC_SQL : invoicing::Q_Atualiza_Nota_SQL));
        m.Bind("nota", (long long)e_->numero)
            .Bind("empresa", q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
            .Bind("sequencial_pedido", q->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())
            .Bind("sequencial_nota_saida", q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger());
        if (notaC)
            m.Bind("serie", q->FieldByName(QStringLiteral("SERIE_CATEGORIA")).AsString())
                .Bind("especie", q->FieldByName(QStringLiteral("ESPECIE_CATEGORIA")).AsString());
        m.Exec();
    }
    // Committed with the job, once the printer took it; an unmarked note's work is undone, and the
    // screen's running number is as it was.
    e_->desfazNota = !marcar;
    // numera may have moved the screen's number to that of a reprint, so an unmarked note puts the
    // earlier value back.
    if (!marcar && layout_.marcacao == Marcacao::NotaNovaFormulario) fonte_->NumeroNotaInicial() = e_->numeroTela;
    // One entry per note, in milliseconds: 2,500,000 nanoseconds are stored as 2.5, and 0 stands
    // for a note that ran no numbering query.
    temposBloqueio_.push_back(e_->bloqueado ? double(e_->bloqueio.nsecsElapsed()) / 1e6 : 0.0);
    // Steps to the next form: a note printed as 500 leaves 501 on the screen. The two form
    // markings left out here have already stepped in their own branches.
    if (marcar && fonte_->ControlaFormulario() > 0 && !layout_.semNumeracao && layout_.marcacao != Marcacao::SituacaoFormulario &&
        layout_.marcacao != Marcacao::NotaNovaFormulario)
        fonte_->NumeroNotaInicial() += 1;
}

// Clears what the previous note left in the state, then numbers, prints and marks. The number must
// be known before the first block prints, and marca must come last because it decides whether the
// note's work stays.
void MotorNotaSaida::imprimeNota() {
    e_->linhaCorrente = layout_.primeiraLinhaCorpo;
    e_->linhasCorpo = e_->linhasItens = e_->ultimaLinhaCorpo = e_->linhasFolha = 0;
    e_->transportado = rtl::Decimal(0);
    e_->folha = e_->folhas = 1;
    e_->ncmLido = false;
    // Read for each note after its job opened, so a preview chosen in the setup is taken into
    // account; marca relies on it.
    e_->previa = imp_->OpcoesPreview.Preview;
    numera();
    Query* par = fonte_->Parametros();
    // Reopened for each note, before the blocks, since conditions such as the fiscal seal read
    // this row.
    par->Close();
    par->ParamByName(QStringLiteral("codigo_empresa")).setValue(velmo::RetornaEmpresa());
    par->Open();
    for (const Bloco& b : layout_.blocos) executaBloco(b);
    marca();
}

// An empty text sends nothing to the printer. A font of 0 means the page's standard font.
void MotorNotaSaida::imprime(int linha, int coluna, const QString& texto, unsigned fonte) {
    if (texto.isEmpty()) return;
    if (fonte == 0)
        imp_->Imp(linha, coluna, texto);
    else
        imp_->ImpF(linha, coluna, texto, fonte);
}

// Works in a fixed order: value, cut, alignment, prefix. The prefix is added last, so it is not
// counted in the width, and it is left out when there is no text.
QString MotorNotaSaida::textoDoCampo(const Campo& c) {
    QString t;
    switch (c.origem) {
        case Origem::Fixo: t = c.dado; break;
        case Origem::Nota: t = textoDeCampo(fonte_->Notas()->FindField(c.dado), c.mascara); break;
        case Origem::Item: t = textoDeCampo(campoDe(itens(), c.dado), c.mascara); break;
        case Origem::Valor: t = valorNomeado(c.dado, c); break;
        case Origem::Linha: t = textoDeCampo(campoDe(e_->linhaBloco, c.dado), c.mascara); break;
    }
    // A start of 0 counts as 1, so a size of 5 alone keeps the first five characters.
    if (c.corteTamanho > 0) t = rtl::Copy(t, c.corteInicio > 0 ? c.corteInicio : 1, c.corteTamanho);
    t = alinha(t, c.alinhamento, c.largura);
    return t.isEmpty() ? t : c.prefixo + t;
}

void MotorNotaSaida::imprimeCampo(const Campo& c) {
    if (!c.condicao.isEmpty() && !condicao(c.condicao)) return;
    const int linha = c.corrente ? e_->linhaCorrente + c.linha : c.linha;
    imprime(linha, c.coluna, textoDoCampo(c), c.fonte);
}

void MotorNotaSaida::imprimeCampos(const std::vector<Campo>& campos, bool contaLinhas) {
    for (const Campo& c : campos) {
        if (!contaLinhas) {
            imprimeCampo(c);
            continue;
        }
        if (!c.condicao.isEmpty() && !condicao(c.condicao)) continue;
        imprimeCampo(c);
        e_->ultimaLinhaCorpo = e_->linhaCorrente;
        ++e_->linhaCorrente;
        ++e_->linhasCorpo;
    }
}

// Computes the values a layout asks for by name instead of by column. Names not handled here go to
// the four helpers in turn, and an unknown name throws, so a misspelt layout entry stops the print
// instead of leaving a gap on the form.
QString MotorNotaSaida::valorNomeado(const QString& nome, const Campo& c) {
    Query* n = fonte_->Notas();
    auto col = [&](const char* x) { return n->FieldByName(QLatin1String(x)).AsString(); };
    const QString tipoPessoa = col("TIPO_PESSOA");
    if (nome == QLatin1String("numero_nota")) {
        const long long numero = (long long)e_->numero;
        // With seisDigitos, 1234567 prints as 234567 and 1000005 as 000005; otherwise a longer
        // number prints in full.
        return rtl::FormatFloat(QStringLiteral("000000"), layout_.seisDigitos && numero > 999999 ? numero % 1000000 : numero);
    }
    if (nome == QLatin1String("numero_nota_digitos")) {
        // Plain digits; a longer number prints its last six.
        const QString t = QString::number((long long)e_->numero);
        return t.size() > 6 ? t.right(6) : t;
    }
    if (nome == QLatin1String("identidade_cliente") || nome == QLatin1String("identidade_propriedade")) {
        // The person type as the customer's row holds it; with the property's CNPJ, a CNPJ.
        Sql p(sqlProprio(Tipo_Pessoa_Cliente_SQL));
        const bool juridica = p.Bind("codigo_cliente", n->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger())
                                  .Value()
                                  .toString() == QLatin1String("J") ||
                              (nome == QLatin1String("identidade_propriedade") && !col("CNPJ_PR").trimmed().isEmpty());
        // The stored registration may contain punctuation, and the masks cut by position, so it is
        // reduced to digits first.
        const QString digitos = Rotinas::SomenteNumeros(col("CGC_CLIENTE"));
        return juridica ? MascaraCnpj(digitos) : MascaraCpf(digitos);
    }
    if (nome == QLatin1String("cliente_codigo_razao")) return col("CODIGO_CLIENTE") + QStringLiteral("- ") + col("RAZAO_SOCIAL_CLIENTE");
    if (nome == QLatin1String("hora_data_saida")) {
        Field& f = n->FieldByName(QStringLiteral("DATA_SAIDA"));
        // With a date of ten characters, position 11 is the blank before the time, so the text
        // starts with that blank.
        return f.IsNull() ? QString() : rtl::Copy(rtl::DateTimeToStr(f.AsDateTime()), 11, 20);
    }
    if (nome == QLatin1String("primeiro_titulo")) {
        // Describes the first row the query returns for the note's order, and prints nothing when
        // there is none.
        Sql t(sqlProprio(Primeiro_Titulo_Pedido_SQL));
        auto& r = t.Bind("sequencial_pedido", n->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger()).Open();
        if (r.Eof()) return QString();
        const QString numero = r.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        const QString digitos = QString::number((long long)e_->numero);
        // The title's own note number is replaced by the printed one: note 1234567 with title
        // 1234567-2 gives 234567-2. Without a hyphen, indexOf gives -1 and the whole title number
        // follows.
        return QStringLiteral("Titulo : ") + (digitos.size() > 6 ? digitos.right(6) : digitos) + QLatin1Char('-') +
               numero.mid(numero.indexOf(QLatin1Char('-')) + 1) + QStringLiteral("  VENC : ") +
               rtl::DateToStr(r.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate()) + QStringLiteral(" Valor : ") +
               rtl::FormatFloat(QStringLiteral("###,###,##0.00"), r.FieldByName(QStringLiteral("VALOR")).AsDecimal());
    }
    if (nome == QLatin1String("icms_frete_recolher"))
        return QStringLiteral("ICMS do Frete R$ ") +
               rtl::FormatFloat(c.mascara, n->FieldByName(QStringLiteral("VALOR_ICMS_FRETE")).AsDecimal()) +
               QStringLiteral(" , a ser recolhido em conta");
    if (nome == QLatin1String("observacao_nota_linha")) return velmo::TextoEmUmaLinha(col("OBSERVACAO_NOTA"));
    if (nome == QLatin1String("posto_fiscal")) {
        // The checkpoint code may be set per installation; the layout's is the default.
        QSettings s;
        return QStringLiteral("CODIGO DO POSTO FISCAL: ") +
               s.value(QStringLiteral("ImpressaoNotaSaida/%1/PostoFiscal").arg(layout_.nome), layout_.postoFiscal).toString();
    }
    if (nome == QLatin1String("romaneio_numero"))
        return col("SEQUENCIAL_ROMANEIO") + QLatin1Char('/') + rtl::FormatFloat(QStringLiteral("000000"), (long long)e_->numero);
    if (nome == QLatin1String("natureza_codigo_descricao"))
        return col("CODIGO_NATUREZA_OPERACAO") + QLatin1Char('-') + rtl::Copy(col("DESCRICAO_NATUREZA_OPERACAO"), 1, 25);
    if (nome == QLatin1String("cfop")) return FormataCfop(col("CODIGO_NATUREZA_OPERACAO"));
    if (nome == QLatin1String("identidade_fiscal") || nome == QLatin1String("identidade_fiscal_exterior")) {
        if (nome == QLatin1String("identidade_fiscal_exterior") && tipoPessoa == QLatin1String("E"))
            return QStringLiteral("00.000.000/0000-00");
        // Registrations are stored with or without their punctuation; the mask takes the digits.
        const QString digitos = Rotinas::SomenteNumeros(col("CGC_CLIENTE"));
        return tipoPessoa == QLatin1String("J") ? MascaraCnpj(digitos) : MascaraCpf(digitos);
    }
    if (nome == QLatin1String("identidade_cnpj_cliente")) {
        const QString digitos = Rotinas::SomenteNumeros(col("CNPJ_CLIENTE"));
        return tipoPessoa == QLatin1String("J") ? MascaraCnpj(digitos) : MascaraCpf(digitos);
    }
    if (nome == QLatin1String("documento_motorista")) {
        // The driver's entity: a CNPJ for a legal person, else a CPF, from the digits however stored.
        const QString digitos = Rotinas::SomenteNumeros(textoDeCampo(campoDe(e_->linhaBloco, QStringLiteral("CPF_CNPJ")), {}));
        if (digitos.isEmpty()) return {};
        return textoDeCampo(campoDe(e_->linhaBloco, QStringLiteral("TIPO_ENTIDADE")), {}) == QLatin1String("J") ? MascaraCnpj(digitos)
                                                                                                          : MascaraCpf(digitos);
    }
    if (nome == QLatin1String("inscricao_exterior"))
        return tipoPessoa == QLatin1String("E") ? QStringLiteral("ISENTO") : col("INSCRICAO_ESTADUAL_CLIENTE");
    if (nome == QLatin1String("inscricao_formatada")) {
        Sql s(sqlProprio(Inscricao_Formatada_SQL));
        s.Bind("inscricao", col("INSCRICAO_ESTADUAL_CLIENTE")).Bind("tipo_pessoa", tipoPessoa).Bind("uf", col("UF_CLIENTE"));
        return s.Value().toString();
    }
    // The database server's time at the moment of printing, not the departure time stored with the
    // note.
    if (nome == QLatin1String("hora_saida")) return velmo::RetornaDataServidor().time().toString(QStringLiteral("hh:mm"));
    if (nome == QLatin1String("frete")) {
        // Freight prints only where the company prints it or the freight row is of type 1.
        abreFrete();
        // An open query may still have no row, so the type is read only before Eof and counts as 0
        // otherwise.
        Field* tipo = campoDe(fonte_->Frete(), QStringLiteral("TIPO_FRETE"));
        const long long tipoFrete = tipo && !fonte_->Frete()->Eof() ? tipo->AsInteger() : 0;
        const long long imprimeFrete = fonte_->Parametros()->FieldByName(QStringLiteral("IMPRIME_FRETE_NOTA")).AsInteger();
        // Type 2 with the company's flag at 0 prints 0,00; type 1 prints the amount whatever the
        // flag says.
        if (imprimeFrete == 0 && tipoFrete != 1) return QStringLiteral("0,00");
        return rtl::FormatFloat(c.mascara, n->FieldByName(QStringLiteral("FRETE")).AsDecimal());
    }
    if (nome == QLatin1String("folha_continua") || nome == QLatin1String("folha_final")) {
        // Both counts print with two digits: sheet 1 of 3 gives "Folha 01 / 03 - Continua...". The
        // final text uses the total twice.
        const QString folhas = rtl::FormatFloat(QStringLiteral("00"), (long long)e_->folhas);
        if (nome == QLatin1String("folha_final")) return QStringLiteral("Folha ") + folhas + QStringLiteral(" / ") + folhas;
        return QStringLiteral("Folha ") + rtl::FormatFloat(QStringLiteral("00"), (long long)e_->folha) + QStringLiteral(" / ") +
               folhas + QStringLiteral(" - Continua...");
    }
    if (nome == QLatin1String("descricao_kg")) {
        // A kilogram item names its pieces after the description.
        Query* it = fonte_->Itens();
        // Only the description is cut to 40 characters; the quantity is added afterwards, so it is
        // never cut off.
        QString t = rtl::Copy(it->FieldByName(QStringLiteral("DESCRICAO")).AsString(), 1, 40);
        if (it->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == QLatin1String("KG"))
            t += QStringLiteral(" - ") +
                 rtl::FormatFloat(QStringLiteral("00#.###"), it->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal());
        return t;
    }
    if (nome == QLatin1String("cgc_transportadora_pessoa")) {
        QString g = col("CGC_TRANSPORTADORA"), formatado;
        const QString tipo = col("TIPO_PESSOA_TRANSP");
        // A single point is stored in place of a registration and prints as it is. The person type
        // picks the mask for the others, and an unknown type leaves the text unformatted.
        if (g == QLatin1String(".")) return g;
        if (tipo == QLatin1String("J")) return velmo::FormataCNPJ(g, formatado);
        if (tipo == QLatin1String("F")) return velmo::FormataCPF(g, formatado);
        return g;
    }
    if (nome == QLatin1String("numero_nota_inicial"))
        return rtl::FormatFloat(QStringLiteral("000000"), (long long)fonte_->NumeroNotaInicial());
    if (nome == QLatin1String("icms_frete") || nome == QLatin1String("aliquota_frete")) {
        // The freight rate of the note's freight row (none: 0).
        abreFrete();
        Field* a = campoDe(fonte_->Frete(), QStringLiteral("ALIQUOTA_ICMS"));
        const rtl::Decimal aliquota = a && !fonte_->Frete()->Eof() ? a->AsDecimal() : rtl::Decimal(0);
        if (nome == QLatin1String("aliquota_frete")) return rtl::FormatFloat(c.mascara, aliquota);
        // A freight of 200.00 at 12 percent gives 24. The division keeps six decimals, so the
        // rounding to what prints is left to the mask.
        return rtl::FormatFloat(c.mascara,
                                (n->FieldByName(QStringLiteral("FRETE")).AsDecimal() * aliquota).divide(rtl::Decimal(100), 6));
    }
    if (nome == QLatin1String("cnpj_transportadora")) {
        const QString g = col("CGC_TRANSPORTADORA");
        // Only a text of exactly 14 characters is masked; one stored with punctuation is longer
        // and passes unchanged.
        return g.size() == 14 ? MascaraCnpj(g) : g;
    }
    if (nome == QLatin1String("especie_volumes")) {
        // Depends on the item query's current row, which imprimeCorpo leaves on the last item. A
        // quantity of at most 1 prints the note's own species; a larger or missing one prints
        // DIVERSOS.
        Field* qtd = campoDe(fonte_->Itens(), QStringLiteral("QUANTIDADE"));
        return qtd && qtd->AsDecimal() <= rtl::Decimal(1) ? col("ESPECIE_VOLUMES") : QStringLiteral("DIVERSOS");
    }
    if (nome == QLatin1String("numero_contrato")) {
        Sql contrato(sqlProprio(Numero_Contrato_SQL));
        return contrato.Bind("seq_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Text();
    }
    if (nome == QLatin1String("peso_liquido_nota")) {
        Query* p = tela_->Q_PesoNota;
        p->Close();
        p->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        p->Open();
        return rtl::FormatFloat(c.mascara, p->FieldByName(QStringLiteral("PESO_LIQUIDO")).AsDecimal());
    }
    // Each helper returns whether it knows the name and gives the text separately, so a known
    // value that happens to be empty ends the search too.
    if (QString t; valorFiscal(nome, c, t)) return t;
    if (QString t; valorCapacidade(nome, c, t)) return t;
    if (QString t; valorPedido(nome, c, t)) return t;
    if (QString t; valorFrete(nome, c, t)) return t;
    throw rtl::Exception(QStringLiteral("Valor de impressão desconhecido no leiaute %1: %2.").arg(layout_.nome, nome));
}

// Decides by name whether a field or a whole block prints. It follows valorNomeado: tests first on
// the note, parameters and current item, then the helpers, and an exception for an unknown name.
// An item column that is missing or whose query is closed makes the simple item tests false.
bool MotorNotaSaida::condicao(const QString& nome) {
    Query* n = fonte_->Notas();
    if (nome == QLatin1String("selo_fiscal"))
        return fonte_->Parametros()->FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).AsInteger() == 1;
    if (nome == QLatin1String("quantidade_informada")) {
        Field* f = campoDe(itens(), QStringLiteral("QUANTIDADE"));
        return f && f->AsDecimal() != rtl::Decimal(0);
    }
    if (nome == QLatin1String("observacoes")) return !n->FieldByName(QStringLiteral("OBSERVACOES")).AsString().trimmed().isEmpty();
    if (nome == QLatin1String("volumes")) return n->FieldByName(QStringLiteral("QUANTIDADE_VOLUMES")).AsDecimal() != rtl::Decimal(0);
    if (nome == QLatin1String("frete_positivo")) return n->FieldByName(QStringLiteral("FRETE")).AsDecimal() > rtl::Decimal(0);
    if (nome == QLatin1String("descricao_nao_ponto")) {
        Field* f = campoDe(fonte_->Itens(), QStringLiteral("DESCRICAO"));
        return f && f->AsString() != QLatin1String(".");
    }
    if (nome == QLatin1String("total_item_positivo")) {
        Field* f = campoDe(fonte_->Itens(), QStringLiteral("TOTAL_ITEM"));
        return f && f->AsDecimal() > rtl::Decimal(0);
    }
    if (nome == QLatin1String("desconto_suframa")) {
        Field* f = campoDe(fonte_->Itens(), QStringLiteral("DESCONTO_SUFRAMA"));
        return f && f->AsDecimal() != rtl::Decimal(0);
    }
    if (nome == QLatin1String("destaca_aliquota")) {
        // SUFRAMA customers within their registration's validity print no ICMS rate.
        const bool isento = n->FieldByName(QStringLiteral("VALIDA_SUFRAMA")).AsInteger() != 0 &&
                            !n->FieldByName(QStringLiteral("SUFRAMA")).AsString().trimmed().isEmpty() &&
                            !n->FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).IsNull() &&
                            n->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate() <=
                                n->FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).AsDate();
        // The validity date counts as still valid: a note issued on that very day prints no rate.
        // With no registration, no date or the check switched off, the rate prints.
        return !isento;
    }
    if (nome == QLatin1String("unidade_kg") || nome == QLatin1String("quantidade_sem_kg")) {
        Field* u = campoDe(fonte_->Itens(), QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
        const bool kg = u && u->AsString() == QLatin1String("KG");
        if (nome == QLatin1String("unidade_kg")) return kg;
        Field* q = campoDe(fonte_->Itens(), QStringLiteral("QUANTIDADE"));
        // Needs a quantity other than zero as well as another unit, so a row without quantity
        // satisfies neither this test nor necessarily unidade_kg.
        return !kg && q && q->AsDecimal() != rtl::Decimal(0);
    }
    if (nome == QLatin1String("varias_folhas")) return e_->folhas > 1;
    // One comparison serves both names: for PR the left side is true, so carga_propria holds and
    // carga_de_terceiro does not; for any other type it is the reverse.
    if (nome == QLatin1String("carga_propria") || nome == QLatin1String("carga_de_terceiro"))
        return (n->FieldByName(QStringLiteral("TIPO_TRANSPORTE")).AsString() == QLatin1String("PR")) ==
               (nome == QLatin1String("carga_propria"));
    if (nome == QLatin1String("pedido_cliente")) {
        const QString p = n->FieldByName(QStringLiteral("PEDIDO_CLIENTE")).AsString();
        // Only the exact texts S/N and - are refused; an empty order number passes the test.
        return p != QLatin1String("S/N") && p != QLatin1String("-");
    }
    if (nome == QLatin1String("observacao_nota"))
        return !n->FieldByName(QStringLiteral("OBSERVACAO_NOTA")).AsString().trimmed().isEmpty();
    if (nome == QLatin1String("icms_frete_nota")) {
        Field& f = n->FieldByName(QStringLiteral("VALOR_ICMS_FRETE"));
        return !f.IsNull() && f.AsDecimal() != rtl::Decimal(0);
    }
    if (nome == QLatin1String("aliquota_icms_vazia") || nome == QLatin1String("aliquota_ipi_vazia") ||
        nome == QLatin1String("aliquota_icms_informada") || nome == QLatin1String("aliquota_ipi_informada")) {
        // The four names share one test: the part icms or ipi selects the column and the ending
        // selects the sense. A missing column counts as empty, while a rate of zero counts as
        // informed.
        Field* f = campoDe(itens(), nome.contains(QLatin1String("icms")) ? QStringLiteral("ALIQUOTA_ICMS") : QStringLiteral("ALIQUOTA_IPI"));
        const bool vazia = !f || f->IsNull();
        return nome.endsWith(QLatin1String("vazia")) ? vazia : !vazia;
    }
    if (nome == QLatin1String("produtos_diferem_base"))
        return n->FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsDecimal() !=
               n->FieldByName(QStringLiteral("BASE_ICMS")).AsDecimal();
    if (nome == QLatin1String("uf_cliente_vazia"))
        return n->FieldByName(QStringLiteral("UF_CLIENTE")).AsString().trimmed().isEmpty();
    if (nome == QLatin1String("resumo_icms"))
        return !n->FieldByName(QStringLiteral("UF_CLIENTE")).AsString().trimmed().isEmpty() &&
               fonte_->Parametros()->FieldByName(QStringLiteral("PERCENTUAL_BASE")).AsDecimal() == rtl::Decimal(0);
    // The result variable carries the answer and the return value says whether the name was known,
    // so a condition that is known and false still ends the search.
    if (bool resultado = false; condicaoNomeada(nome, resultado)) return resultado;
    if (bool resultado = false; condicaoFiscal(nome, resultado)) return resultado;
    if (bool resultado = false; condicaoCapacidade(nome, resultado)) return resultado;
    if (bool resultado = false; condicaoFrete(nome, resultado)) return resultado;
    throw rtl::Exception(QStringLiteral("Condição de impressão desconhecida no leiaute %1: %2.").arg(layout_.nome, nome));
}

// Reopened on each use, because the note and the item may have changed since. The freight type
// comes from the current item row, so the items should be open by then; without them the parameter
// is null.
void MotorNotaSaida::abreFrete() {
    Query* f = fonte_->Frete();
    f->Close();
    f->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Field* tipo = campoDe(fonte_->Itens(), QStringLiteral("TIPO_FRETE"));
    f->ParamByName(QStringLiteral("tipo_frete")).setValue(tipo ? tipo->Value() : QVariant());
    f->Open();
}

// Reopens the screen's instalment query for the current note and returns it for the caller to walk
// through.
Query* MotorNotaSaida::abreFatura() {
    Query* f = tela_->Q_Fatura;
    f->Close();
    f->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    f->Open();
    return f;
}

// Picks the statement for the note's observations. The method-C text is used when asked for, or
// when both check queries show a quantity of zero or less; a closed query counts as zero. A
// statement passed in replaces either choice.
void MotorNotaSaida::abreObservacoes(bool soMetodoC, const char* propria) {
    auto quantidade = [](Query* q) {
        Field* f = campoDe(q, QStringLiteral("QUANTIDADE"));
        return f ? f->AsFloat() : 0.0;
    };
    Query* o = tela_->Q_Observacao;
    o->Close();
    o->ClearSql();
    const bool metodoC =
        soMetodoC || (quantidade(tela_->Q_VerificaMarchant) <= 0 && quantidade(tela_->Q_VerificaDistribuicao) <= 0);
    o->SetSql(propria    ? sqlProprio(propria)
              : metodoC  ? QString::fromUtf8(invoicing::Q_Observacao_MetodoC_SQL)
                         : QString::fromUtf8(invoicing::Q_ObservacaoMarchant_SQL));
    // The layout's own statement is told of the choice by parameter: 0 for method C, 1 for the
    // other.
    if (propria) o->ParamByName(QStringLiteral("pelo_pedido")).setValue(metodoC ? 0 : 1);
    o->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    o->Open();
}

// Opens the items of the current note. The statement may be set anew for each note, because the
// query belongs to the screen and other forms set their own text on it. The parameter is bound
// after the text, as it belongs to the new statement.
void MotorNotaSaida::abreItens() {
    // This source has a query of its own; the usual item query is neither closed nor changed.
    if (layout_.fonteItens == FonteItens::ItemPedido) {
        Query* p = tela_->Q_Item_Pedido;
        p->Close();
        p->ParamByName(QStringLiteral("SEQ_NOTA")).setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        p->Open();
        return;
    }
    Query* it = fonte_->Itens();
    it->Close();
    // These three sources each have a fixed statement, whatever the calculation method.
    if (layout_.fonteItens == FonteItens::ItemNotaFrig || layout_.fonteItens == FonteItens::ItemNotaBrinmora ||
        layout_.fonteItens == FonteItens::ItemNotaGeral) {
        it->ClearSql();
        it->SetSql(QString::fromUtf8(layout_.fonteItens == FonteItens::ItemNotaFrig       ? invoicing::Q_Item_Nota_Frig_SQL
                                     : layout_.fonteItens == FonteItens::ItemNotaBrinmora ? invoicing::Q_Item_Nota_Brinmora_SQL
                                                                                          : invoicing::Q_Item_Nota_Geral_SQL));
    } else if (!layout_.metodosItensMetodoC.isEmpty()) {
        // The method-C template under the named methods, else the screen's declared text: never
        // the text another form left on the query.
        it->ClearSql();
        it->SetSql(QString::fromUtf8(layout_.metodosItensMetodoC.contains(e_->calculo) ? invoicing::Q_Item_Nota_MetodoC_SQL
                                                                                        : invoicing::Q_Item_Nota_SQL));
    } else if (layout_.metodoETrocaItens && e_->calculo == QLatin1String("METODO_E")) {
        it->ClearSql();
        it->SetSql(QString::fromUtf8(invoicing::Q_Item_Nota_MetodoC_SQL));
    }
    it->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    it->Open();
}

// Prints one item after another from the cursor line, and keeps linhasCorpo (lines used) apart
// from linhasItens (rows read): the limits look at the first, the position of the body text at the
// second.
void MotorNotaSaida::imprimeCorpo() {
    Query* it = fonte_->Itens();
    // linhasDoCorpo may already have opened these rows for the check before the job. The flag is
    // used up here, so the next note opens its own.
    if (!e_->itensAbertos) abreItens();
    e_->itensAbertos = false;
    for (it->First(); !it->Eof(); it->Next()) {
        const int linha = e_->linhaCorrente;
        // Only this source is tested for rows without a product; rows of other sources print as
        // items without a look at the code.
        const bool frig = layout_.fonteItens == FonteItens::ItemNotaFrig;
        if (!frig || !it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
            imprimeCampos(layout_.camposItem, false);
        } else if (layout_.textoPorObservacaoCorpo && !it->FieldByName(QStringLiteral("OBSERVACAO_CORPO")).IsNull()) {
            ImprimeTextoCorpoQuelmar(it->FieldByName(QStringLiteral("OBSERVACAO_CORPO")).AsString(), layout_.colunaTextoLinha);
            // The row's value goes on the text's last line.
            const int seguinte = e_->linhaCorrente;
            e_->linhaCorrente = std::max(linha, seguinte - 1);
            imprimeCampos(layout_.camposLinhaTexto, false);
            e_->linhaCorrente = seguinte;
        } else if (!layout_.textoPorObservacaoCorpo && ehLinhaTexto(it)) {
            imprimeCampos(layout_.camposLinhaTexto, false);
            ImprimeTextoCorpoQuelmar(it->FieldByName(QStringLiteral("DESCRICAO")).AsString(), layout_.colunaTextoLinha);
        } else {
            imprimeCampos(layout_.camposOutraLinha, false);
        }
        // The body-text helper may have taken more lines; each counts as a row.
        const int usadas = std::max(1, e_->linhaCorrente - linha);
        // An ordinary item does not move the cursor and counts as 1; a text that moved it from 20
        // to 23 counts as 3.
        e_->linhaCorrente = linha + usadas;
        e_->linhasCorpo += usadas;
        e_->ultimaLinhaCorpo = e_->linhaCorrente - 1;
        ++e_->linhasItens;
    }
    // The item query stays on its last row: the freight type and the species read it.
    if (it->RecordCount() > 0) it->Last();
}

// Prints at most three pieces, each on a body line of its own. With a size of 60 they start at
// characters 1, 61 and 121, and anything after 180 is dropped. linhasDoCorpo counts by the same
// rule, so the two must change together.
void MotorNotaSaida::ImprimeObservacaoQuelmar(const QString& texto, int coluna, int tamanho) {
    const QString linha = velmo::TextoEmUmaLinha(texto);
    for (int parte = 0; parte < 3; ++parte) {
        const QString pedaco = rtl::Copy(linha, parte * tamanho + 1, tamanho);
        if (pedaco.isEmpty()) continue;
        imprime(e_->linhaCorrente, coluna, pedaco, 0);
        e_->ultimaLinhaCorpo = e_->linhaCorrente;
        ++e_->linhaCorrente;
        ++e_->linhasCorpo;
    }
}

// A text without a carriage return leaves the cursor where it was, while one with several parts
// moves it to the line below the last part. imprimeCorpo allows for both.
void MotorNotaSaida::ImprimeTextoCorpoQuelmar(const QString& texto, int coluna) {
    // Prints on the running line; each part after a carriage return takes the next line, and
    // leaves the running line on its last one (the caller moves past it).
    const QString t = Rotinas::RemoveAcentos(texto);
    if (!t.contains(QLatin1Char('\r'))) {
        imprime(e_->linhaCorrente, coluna, t, 0);
        return;
    }
    // Line feeds are removed before the split, so a CR LF pair makes one break and not an extra
    // empty line. Empty parts are kept and use a line.
    const QStringList partes = QString(t).remove(QLatin1Char('\n')).split(QLatin1Char('\r'));
    const int inicio = e_->linhaCorrente;
    for (int i = 0; i < partes.size(); ++i) imprime(inicio + i, coluna, partes[i], 0);
    e_->linhaCorrente = inicio + int(partes.size());
}

// Prints the first declaration that fits the note's company and category and ignores the rest.
// With soVerifica it only reports whether one fits, which the due-date block uses to choose its
// line.
bool MotorNotaSaida::imprimeDeclaracao(const Bloco& b, bool soVerifica) {
    Query* n = fonte_->Notas();
    const int empresa = int(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    const double categoria = n->FieldByName(QStringLiteral("CATEGORIA_PEDIDO_NOTA")).AsFloat();
    for (const Declaracao& d : b.declaracoes) {
        // A limit of 0 means no limit. Otherwise the category must be strictly lower: with a limit
        // of 100, 99 fits and 100 does not.
        if (d.empresa != empresa || (d.categoriaAbaixoDe > 0 && categoria >= d.categoriaAbaixoDe)) continue;
        if (soVerifica) return true;
        // The plant's texts may be set per installation; the layout's are the default.
        QSettings s;
        // The key contains the layout's name and the company's number, so each plant can have its
        // own text for each form.
        const QStringList linhas =
            s.value(QStringLiteral("ImpressaoNotaSaida/%1/DeclaracaoEmpresa%2").arg(layout_.nome).arg(empresa), d.linhas)
                .toStringList();
        for (int i = 0; i < linhas.size(); ++i) imprime(b.linha + i, b.coluna, linhas[i], b.fonte);
        return true;
    }
    return false;
}

// Counts without printing, so that a note that is too long is refused before it uses a form. The
// count must follow the same rules as imprimeCorpo and ImprimeObservacaoQuelmar, or the check and
// the print would disagree.
int MotorNotaSaida::linhasDoCorpo() {
    // The lines the body will take, row by row as the body prints them, then the observation
    // pieces below it.
    abreItens();
    Query* it = fonte_->Itens();
    int linhas = 0;
    for (it->First(); !it->Eof(); it->Next()) {
        Field* obs = campoDe(it, QStringLiteral("OBSERVACAO_CORPO"));
        if (layout_.textoPorObservacaoCorpo && it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull() && obs && !obs->IsNull()) {
            const QString t = Rotinas::RemoveAcentos(obs->AsString());
            // Counts the parts exactly as the printing splits them: two carriage returns make
            // three lines.
            linhas += t.contains(QLatin1Char('\r')) ? int(QString(t).remove(QLatin1Char('\n')).split(QLatin1Char('\r')).size()) : 1;
        } else {
            ++linhas;
        }
    }
    for (const Bloco& b : layout_.blocos) {
        // Only observations printed as part of the body count; those in an area of their own do
        // not use body lines.
        if (b.tipo != TipoBloco::ObservacoesCorpo) continue;
        abreObservacoes();
        Query* o = tela_->Q_Observacao;
        for (o->First(); !o->Eof(); o->Next()) {
            const QString linha = velmo::TextoEmUmaLinha(o->FieldByName(QStringLiteral("OBSERVACAO")).AsString());
            for (int parte = 0; parte < 3; ++parte)
                if (!rtl::Copy(linha, parte * b.largura + 1, b.largura).isEmpty()) ++linhas;
        }
    }
    // The body prints from the rows read here.
    e_->itensAbertos = true;
    return linhas;
}

// Refuses a note before its job opens, in two ways: a missing numbering record shows its own
// message and aborts, and a body that is too long throws CorpoExcedido for Executa to report.
void MotorNotaSaida::verificaAntesDoTrabalho() {
    Query* q = fonte_->Notas();
    const bool impresso = q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I");
    // The company's sequence is needed only for a first print that takes its number from the
    // database, so reprints, form control and forms without numbering skip the test.
    if (!layout_.semNumeracao && fonte_->ControlaFormulario() == 0 && !impresso) {
        const long long empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        Sql s(sqlProprio(Sequencia_Formulario_Empresa_SQL));
        if (s.Bind("empresa", empresa).Value().isNull()) {
            platform::ui::MessageDlg(
                QStringLiteral("A empresa %1 não tem a numeração de notas cadastrada. Cadastre a última nota impressa da "
                               "empresa antes de imprimir; a nota %2 não foi impressa.")
                    .arg(empresa)
                    .arg(q->FieldByName(QStringLiteral("NOTA_SAIDA")).AsString()),
                platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
            rtl::Abort();
        }
    }
    // Exactly the limit still fits: with 30 allowed, 30 lines pass and 31 are refused. A limit of
    // 0 turns the count off.
    if (layout_.limiteLinhasCorpo > 0 && linhasDoCorpo() > layout_.limiteLinhasCorpo) throw CorpoExcedido();
}

// The check after the body has printed. The row count must exceed its limit, but the last line
// need only reach the footer line: with a footer at 45, a body ending on 44 passes and one ending
// on 45 does not.
void MotorNotaSaida::verificaLimite() {
    const bool passouLinhas = layout_.estrategia == Estrategia::FolhaUnicaLimitada && e_->linhasCorpo > layout_.limiteLinhasCorpo;
    const bool alcancouRodape = layout_.linhaLimiteCorpo > 0 && e_->ultimaLinhaCorpo >= layout_.linhaLimiteCorpo;
    if (passouLinhas || alcancouRodape) throw CorpoExcedido();
}

// Prints one block, or nothing if its condition fails. Blocks share the cursor and counters in the
// state, so a block placed after the body sees where the body ended.
void MotorNotaSaida::executaBloco(const Bloco& b) {
    Query* n = fonte_->Notas();
    if (!b.condicao.isEmpty() && !condicao(b.condicao)) return;
    switch (b.tipo) {
        case TipoBloco::Campos:
            imprimeCampos(b.campos, false);
            if (transporta() && b.id == layout_.transporte.blocoCabecalho) {
                // The header sets the cursor to the first body line of its sheet.
                e_->linhaCorrente = layout_.primeiraLinhaCorpo;
                e_->linhasFolha = 0;
            }
            break;
        case TipoBloco::Corpo:
            // The layout's strategy chooses the way the body prints. The two special strategies
            // are tested first, then the carried-over bodies, and the plain single-sheet body is
            // what remains.
            if (layout_.estrategia == Estrategia::CapacidadeFixa)
                imprimeCorpoCapacidade();
            else if (layout_.estrategia == Estrategia::LinhasPedido)
                imprimeCorpoPedido();
            else if (transporta() && layout_.transporte.porUnidades)
                imprimeCorpoUnidades();
            else
                transporta() ? imprimeCorpoTransportado() : imprimeCorpo();
            break;
        case TipoBloco::Pula:
            // Here largura is a number of rows and not a width: with 20, a body of 15 rows moves
            // the cursor by b.linha and one of 20 does not. 0 moves it in any case.
            if (b.largura == 0 || e_->linhasCorpo < b.largura) e_->linhaCorrente += b.linha;
            break;
        case TipoBloco::FimCorpo:
            if (transporta() && layout_.transporte.porUnidades) {
                // Below the body, on a line of its own; not a row of the sheet.
                ++e_->linhaCorrente;
                imprimeCampos(b.campos, false);
                ++e_->linhaCorrente;
                break;
            }
            if (transporta()) {
                // One more body row, its fields on the cursor's line.
                proximaLinhaCorpo();
                imprimeCampos(b.campos, false);
                break;
            }
            // The closing fields count as body lines, so the limit is tested after them and covers
            // the items and the closing together.
            imprimeCampos(b.campos, true);
            verificaLimite();
            break;
        case TipoBloco::ParcelasFluindo: {
            // Done before the instalments are opened, so that they are read with their new
            // numbers.
            if (layout_.renumeraTitulos) renumeraTitulos();
            Query* f = abreFatura();
            QStringList textos;
            for (f->First(); !f->Eof(); f->Next())
                textos << f->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral("  ") +
                              rtl::DateToStr(f->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate()) + QStringLiteral("  ") +
                              rtl::FormatFloat(QStringLiteral("###,###,##0.00"), f->FieldByName(QStringLiteral("VALOR")).AsDecimal());
            // The positions come from the pure function of the same name; linha and limiteColuna
            // set where the flow starts and wraps.
            for (const TextoPosicionado& t : ParcelasFluindo(textos, b.linha, b.limiteColuna)) imprime(t.linha, t.coluna, t.texto, b.fonte);
            break;
        }
        case TipoBloco::TextoCorpo: {
            int linha = e_->linhaCorrente;
            // The first entry that covers the note's rows wins, so the entries must go from small
            // to large, and one with 0, which fits any count, belongs last. If none fits, the text
            // starts at the cursor.
            for (const LinhaPorLinhas& r : b.linhasTexto)
                if (r.ateLinhas == 0 || e_->linhasItens <= r.ateLinhas) {
                    linha = r.linha;
                    break;
                }
            const QStringList linhas =
                QuebraTexto(velmo::TextoEmUmaLinha(n->FieldByName(QStringLiteral("OBSERVACOES_CORPO")).AsString()), b.largura);
            for (const QString& l : linhas) {
                imprime(linha, b.coluna, l, b.fonte);
                // Recorded so that a later limit check also sees text printed below the items.
                e_->ultimaLinhaCorpo = std::max(e_->ultimaLinhaCorpo, linha);
                ++linha;
            }
            e_->linhaCorrente = linha;
            break;
        }
        case TipoBloco::ObservacoesArea:
        case TipoBloco::ObservacoesCorpo: {
            // On a form with several sheets the observations may need a page change, so they have
            // their own routine.
            if (b.tipo == TipoBloco::ObservacoesCorpo && transporta()) {
                imprimeObservacoesTransportadas(b);
                break;
            }
            abreObservacoes();
            Query* o = tela_->Q_Observacao;
            // Without a first line the area starts at the running line; without a last one it
            // runs on down the sheet.
            int linha = b.linha > 0 ? b.linha : e_->linhaCorrente;
            for (o->First(); !o->Eof(); o->Next()) {
                const QString texto = o->FieldByName(QStringLiteral("OBSERVACAO")).AsString();
                if (b.tipo == TipoBloco::ObservacoesCorpo) {
                    ImprimeObservacaoQuelmar(texto, b.coluna, b.largura);
                    continue;
                }
                // Once the area is full, linha stays past its last line, so the observations after
                // it stop at their first line as well.
                for (const QString& l : QuebraTexto(velmo::TextoEmUmaLinha(texto), b.largura)) {
                    if (b.ultimaLinha > 0 && linha > b.ultimaLinha) break;  // the area is full: the rest is dropped
                    imprime(linha++, b.coluna, l, b.fonte);
                }
            }
            // Only an area that started at the cursor moves it; one at a fixed line leaves the
            // body's position alone.
            if (b.tipo == TipoBloco::ObservacoesArea && b.linha == 0) e_->linhaCorrente = linha;
            break;
        }
        // Moves the cursor to a fixed line, from which later blocks tied to it continue.
        case TipoBloco::Cursor: e_->linhaCorrente = b.linha; break;
        case TipoBloco::ObservacoesLinha: {
            // Uses the method-C text unless the block asks for the choice by load, and passes on
            // the block's own statement if it has one.
            abreObservacoes(!b.observacaoPelaCarga, b.sqlObservacao);
            Query* o = tela_->Q_Observacao;
            for (o->First(); !o->Eof(); o->Next()) {
                const QString texto = o->FieldByName(QStringLiteral("OBSERVACAO")).AsString();
                if (b.pecas.empty())
                    ImprimeObservacaoQuelmar(texto, b.coluna, b.largura);
                else
                    imprimePecas(texto, b.pecas, b.fonte);
            }
            break;
        }
        case TipoBloco::Declaracao: imprimeDeclaracao(b, false); break;
        case TipoBloco::Vencimentos: {
            Sql tipo(QString::fromUtf8(invoicing::Tipo_Cobranca_Pedido_SQL));
            tipo.Bind("sequencial_pedido", n->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger());
            // The due dates print only for orders with collection type CO; for others the block
            // leaves its place empty.
            if (tipo.Value().toString() != QLatin1String("CO")) break;
            Query* f = abreFatura();
            QString t = QStringLiteral("Venc. ");
            for (f->First(); !f->Eof(); f->Next())
                t += rtl::DateToStr(f->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate()) + QStringLiteral("  ");
            // Above the declaration when the note has one, else in its place.
            bool comDeclaracao = false;
            for (const Bloco& d : layout_.blocos)
                if (d.tipo == TipoBloco::Declaracao) comDeclaracao = imprimeDeclaracao(d, true);
            // The line depends on whether a declaration applies to this note, so the dates do not
            // print over it.
            imprime(comDeclaracao ? b.linha : b.linhaAlternativa, b.coluna, t, b.fonte);
            break;
        }
        // The kinds from here on are passed to helper methods by group. The block's condition has
        // already been tested above, so a helper receives only blocks that are to print.
        case TipoBloco::Extenso:
        case TipoBloco::Titulos:
        case TipoBloco::OrigemMercadoria:
        case TipoBloco::ResumoIcms:
        case TipoBloco::PautaFiscal:
        case TipoBloco::GradeNcm:
        case TipoBloco::Motorista:
        case TipoBloco::ObservacaoPedido:
        case TipoBloco::ListaItens: executaBlocoNomeado(b); break;
        case TipoBloco::ObservacaoCorpoPedido:
        case TipoBloco::PautaReducao: executaBlocoFiscal(b); break;
        case TipoBloco::TitulosPorLinha:
        case TipoBloco::BaseReduzida:
        case TipoBloco::ListaClassificacao: executaBlocoCapacidade(b); break;
        case TipoBloco::ResumoFrete:
        case TipoBloco::ServicoTransporte:
        case TipoBloco::ResumoDesconto:
        case TipoBloco::TextoCorpoPecas:
        case TipoBloco::TextosFinais: executaBlocoFrete(b); break;
        case TipoBloco::TitulosNota:
        case TipoBloco::ObservacoesNota: executaBlocoPedido(b); break;
    }
}

}  // namespace printing

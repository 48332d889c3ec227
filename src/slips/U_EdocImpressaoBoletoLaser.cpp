// The laser print of the slip generation form: the titles of the notes handed over under key 9,
// laid out by the laser rules with the generation run's fields and flags, each with its PIX
// charge, printed or previewed one by one.
#include <memory>

#include "edoc/U_PainelEDoc.h"
#include "frame/U_VELMO.h"
#include "platform/boleto/Titulo.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "slips/U_CobreBemX.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_MontagemBoleto.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"

namespace slips {

using platform::db::Sql;

// Opens the slip query, refuses if there is nothing to print or the bank or account is missing,
// then walks the titles and finishes each before moving on. A title with UTILIZA_COBREBEMX = 1
// goes through ImprimeBoletoCobreBemX; the others are filled into titulo and printed from there. A
// failure part way leaves the earlier titles already numbered and printed.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(QObject*) {
    using namespace platform::ui;
    // Control does not come back from recusa: it throws the text to the receivable screen, or
    // shows it and aborts. The checks below rely on this and have no return of their own.
    const auto recusa = [this](const QString& mensagem) {
        if (ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(mensagem);
        MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
        rtl::Abort();
    };
    // The stand-alone text while an e-document panel has its NF-e page in front, whether or not
    // the panel is on the screen: the document server's panel first, else the in-process one.
    const auto paginaNFe = [](const edoc::TPainelEDoc* p) { return p && p->PaginaVisivel(p->TabSheetNFe); };
    const bool avulso = paginaNFe(edoc::F_eDoc.get()) || paginaNFe(edoc::F_eDoc_Nativo.get());
    AbreConsultaBoletos(avulso, QStringLiteral("A"), 0, velmo::RetornaDataServidor());
    auto& q = *Q_Impressao_Boleto_Laser;
    // Reads the row the cursor stands on at the time of the call, so the same campo call gives
    // another title's value after q.Next().
    auto campo = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).Value(); };
    if (q.IsEmpty()) recusa(QStringLiteral("Não há boletos a serem impressos!"));
    if (q.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
        recusa(QStringLiteral("O título referente a nota ") + q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() +
               QStringLiteral(" não esta relacionado a nenhum banco!"));
    if (q.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).IsNull())
        recusa(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    auto parametros = AbreConsultaLaser(Q_Parametros_Dialogo_SQL, "codigo_empresa", campo("CODIGO_EMPRESA"));
    auto cedente = AbreConsultaLaser(Q_DadosCedente_Dialogo_SQL, "EMPRESA", campo("EMPRESA_LOCAL"));
    auto financeiro = AbreConsultaLaser(Q_ParametrosFinanceiro_Dialogo_SQL, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA"));
    // Declared outside the loop together with titulo, so both objects carry over from one title to
    // the next.
    std::unique_ptr<ContaCorrenteCobreBemX> cobreBemX;
    platform::boleto::Titulo titulo;
    for (q.First(); !q.Eof(); q.Next()) {
        const QVariant bancoCorrespondente = campo("BANCO_CORRESPONDENTE");
        const bool comCorrespondente = !bancoCorrespondente.isNull() && !bancoCorrespondente.toString().isEmpty();
        const AgenciaBoleto agencia = LeAgenciaBoleto(campo("SEQ_CONTA_CORRENTE_DEFAULT"), campo("SEQ_CONTA_CORRESPONDENTE"));
        QString numero = GeraNossoNumero();
        // Bank and account must switch together. With CODIGO_BANCO 10 and BANCO_CORRESPONDENTE 20,
        // bancoNN is 20 and contaNN the correspondent's account; a null or empty correspondent
        // keeps 10 and the default account.
        const QVariant bancoNN = comCorrespondente ? bancoCorrespondente : campo("CODIGO_BANCO");
        const QVariant contaNN = comCorrespondente ? campo("SEQ_CONTA_CORRESPONDENTE") : campo("SEQ_CONTA_CORRENTE_DEFAULT");
        const ParametrosPix pix = LeParametrosPix(campo("EMPRESA_LOCAL"), contaNN, campo("ID_ESPECIE_COBRANCA"));
        if (AcabouFaixaNN) AcabouFaixaNN(bancoNN, contaNN);
        if (q.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() == 1) {
            // Kept before the cut below: for bank 104 a number 12345 goes on as 2345 in numero,
            // while numeroMontagem still holds 12345.
            const QString numeroMontagem = numero;
            if (q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger() == 104) numero.remove(0, 1);
            const ObservacaoBanco obs = LeObservacaoBanco(campo("CODIGO_BANCO"), campo("SEQ_CONTA_CORRENTE_DEFAULT"));
            // Declared ahead of ctx so that it is destroyed after it; whatever ContextoLaser
            // places here stays alive while ctx is in use.
            std::unique_ptr<Sql> financeiroTitulo;
            const ContextoMontagemBoleto ctx = ContextoLaser(RotaBoleto::FormularioLaser, q, parametros->query(), cedente->query(),
                                                             financeiroTitulo, Metodo_Faturamento, Calculo_Mora, Calculo_Multa);
            EntradaCobreBemX entrada{&financeiro->query(), &parametros->query(), Calculo_Mora, Calculo_Multa, numero,
                                     obs.Texto.isNull() ? QString() : SubstituiObservacao(obs.Texto.toString(), obs.GerarPadraoVariaveis, 0),
                                     numeroMontagem, ctx, pix};
            try {
                ImprimeBoletoCobreBemX(q, agencia, entrada, cobreBemX);
            } catch (const ErroCobreBemX& e) {
                // Only ErroCobreBemX becomes a refusal; other exceptions pass through unchanged.
                // The refusal throws, so the continue below is reached only after a successful
                // print.
                recusa(ImpressaoBoletoPelaTelaTituloReceber ? e.message().trimmed() : e.message());
            }
            // The next titles still print: ending here would leave them without slip, unsaid.
            continue;
        }
        std::unique_ptr<Sql> financeiroTitulo;
        const ContextoMontagemBoleto ctx = ContextoLaser(RotaBoleto::FormularioLaser, q, parametros->query(), cedente->query(),
                                                         financeiroTitulo, Metodo_Faturamento, Calculo_Mora, Calculo_Multa);
        const ObservacaoBanco observacao = LeObservacaoBanco(bancoNN, campo("SEQ_CONTA_CORRENTE_DEFAULT"));
        BoletoMontado saida;
        PreencheTituloBoleto(
            q, ctx, numero, agencia, observacao, [this](const QString& t, int gerar) { return SubstituiObservacao(t, gerar, 0); },
            Observacao, titulo, saida);
        PreenchePixBoleto(q, pix, velmo::RetornaDataServidor(), titulo);
        // The order matters: the title's fields, then its PIX data, then the charge when Gerar is
        // 1, and only then the output, so that the charge exists before the slip is drawn.
        if (titulo.EmissaoQrCode.Gerar == 1) titulo.GerarCobrancaImediataPix();
        if (Imprimir) titulo.Imprimir();
        else titulo.Visualizar();
    }
}

}  // namespace slips

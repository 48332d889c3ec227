#pragma once
// What a certificate or transit-guide print routine (exports named ex_impressao_certificado_
// sanitario_*, ex_ImpressaoCertificadoSanitario*, ex_impressao_guia_transito_*,
// ex_ImpressaoGuiaTransito*, ex_impressaoGuiaTransito*) is given and must do.
//
// It takes one argument, the address of the variable that holds the screen (argument form A),
// and returns nothing. When it runs, the screen's Q_Relatorio is open on the note with at least
// one row, Q_Verifica_Imprime_Dados is open, RDprint1 has its page and is open, and the controls
// hold what the user typed. The routine:
//  - walks Q_Relatorio from its first row, printing the rows at its own positions into RDprint1;
//  - sets Consignatario_Ini and Destino_Ini from the first row, and Total_Quantidade and
//    Total_Peso to the running subtotals of the page;
//  - calls VerificaDiversos for every row;
//  - prints the observations of Memo1 in pieces, each passed through RemoveChar;
//  - calls its layout's totals block at the end of every page ("CONTINUA..." between pages);
//  - neither opens nor closes RDprint1, and writes nothing to the database.
// Its failures pass to the caller; only a routine that cannot be found is answered by the screen.
namespace invoicing {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

using RotinaCertificadoGuia = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela);

}  // namespace invoicing

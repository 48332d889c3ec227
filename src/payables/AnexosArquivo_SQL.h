#pragma once
// The statements of the files attached to payable titles and purchase notes.
namespace payables {

// Q_TituloPagarAnexos: the attachments of a title (:SEQUENCIAL_TITULO_PAGAR), without content.
extern const char Q_TituloPagarAnexos_SQL[];
// UPD_TituloPagarAnexos: the four columns of the row; the content is written apart.
extern const char UPD_TituloPagarAnexos_Insert_SQL[];
extern const char UPD_TituloPagarAnexos_Modify_SQL[];
extern const char UPD_TituloPagarAnexos_Delete_SQL[];
// The attachments of a purchase note (:SEQUENCIAL_NOTA_ENTRADA): its own rows (TIPO 'N') and those
// of the titles it is paid by (TIPO 'T': its own titles while it has no instalment rows and they
// are paid by no cattle settlement, the titles of its instalments, the titles of the cattle
// settlements that include it), each with ID_ANEXO, the key of the row in its table.
extern const char Q_NotaEntradaAnexos_SQL[];
// UPD_NotaEntradaAnexos: only the note's own table.
extern const char UPD_NotaEntradaAnexos_Insert_SQL[];
extern const char UPD_NotaEntradaAnexos_Modify_SQL[];
extern const char UPD_NotaEntradaAnexos_Delete_SQL[];
// The content of one attachment (:ARQUIVO, :ID_ANEXO).
extern const char GravaArquivoTituloPagarAnexo_SQL[];
extern const char GravaArquivoNotaEntradaAnexo_SQL[];
// The name and content of one attachment (:ID_ANEXO).
extern const char LeArquivoTituloPagarAnexo_SQL[];
extern const char LeArquivoNotaEntradaAnexo_SQL[];

}  // namespace payables

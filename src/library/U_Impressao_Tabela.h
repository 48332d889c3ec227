/*
 * Holds the print routines as one macro list that ExportsImpressao.cpp expands twice. The first
 * pass turns the X rows into exported C functions that forward their arguments to the routine
 * through chamaA, chamaB or chamaC; the second turns the X and N rows alike into entries of
 * kRotinasExportadas, which a static initialiser hands to RegistraRotinasImpressao. Because both
 * passes read the same rows, the exported symbol and the name looked up cannot drift apart. The
 * headers included below must declare the routines named in X rows, since their addresses are
 * taken.
 */
#pragma once
// The export table of the print routines: every routine the library exports, one row each, in
// the form A, B or C of U_Impressao.h. The name is the one configuration holds, exactly (letter
// case and irregular spellings included).
//   X(export name, form, kind, routine)  a routine that is built: exported and called by name;
//   N(export name, form, kind)           one still to be built: listed, not exported, and a call
//                                        by its name is refused like any name the library cannot call.
// The kind is the document the routine prints; a dispatch site names the kind it expects, so a
// routine of another kind is never called with the site's arguments.
// Building a routine turns its N row into an X row, e.g.
//   X(ex_impressao_nota_saida_weskal, A, NotaSaida, printing::ImpressaoNotaSaidaWeskal)
// and the header that declares it goes into the includes below.
#include "printing/U_ImpressaoDuplicata.h"
#include "printing/U_ImpressaoNotaSaida.h"
#include "printing/returns/U_ImpressaoNotaDevolucao.h"
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"
#include "slips/U_ImpressaoBoleto.h"

// The first row, of form A, becomes a function of that name taking one void* and calling chamaA
// with the routine's address; in the second pass it becomes an entry with the name as text,
// FormaArgumentos::A, the function's address and TipoDocumento::NotaSaida. An N row yields no
// function and an entry whose address is null. Rows are joined by backslashes, so a row in the
// middle must keep its backslash and notes between rows must use the block form: a line comment
// would swallow the rows after it. A name used in two X rows would define the same function twice
// and fail to compile.
#define VELMO_TABELA_IMPRESSAO(X, N) \
    /* Outgoing invoices */ \
    X(ex_ImpressaoNotaSaidaQuelmar, A, NotaSaida, printing::ImpressaoNotaSaidaQuelmar) \
    X(ex_impressao_nota_saida_nurvesta, A, NotaSaida, printing::ImpressaoNotaSaidaNurvesta) \
    X(ex_impressao_nota_saida_nurvestanorte, A, NotaSaida, printing::ImpressaoNotaSaidaNurvestaNorte) \
    X(ex_impressao_nota_saida_dastrova, A, NotaSaida, printing::ImpressaoNotaSaidaDastrova) \
    X(ex_ImpressaoNotaSaidaDastrovaNovo, A, NotaSaida, printing::ImpressaoNotaSaidaDastrovaNovo) \
    X(ex_impressao_nota_saida_mirvosa, A, NotaSaida, printing::ImpressaoNotaSaidaMirvosa) \
    X(ex_impressao_nota_saida_dromesk, A, NotaSaida, printing::ImpressaoNotaSaidaDromesk) \
    X(ex_impressao_nota_saida_dromesk_continuo, A, NotaSaida, printing::ImpressaoNotaSaidaDromeskContinuo) \
    X(ex_impressao_nota_saida_dromesk_drelvan, A, NotaSaida, printing::ImpressaoNotaSaidaDromeskDrelvan) \
    X(ex_impressao_nota_saida_fostrel, A, NotaSaida, printing::ImpressaoNotaSaidaDromeskFostrel) \
    X(ex_impressao_nota_saida_dromesk_meskor, A, NotaSaida, printing::ImpressaoNotaSaidaDromeskMeskor) \
    X(ex_impressao_nota_saida_dromesk_poltrava, A, NotaSaida, printing::ImpressaoNotaSaidaDromeskPoltrava) \
    /* Outgoing service invoice, stand-alone layout */ \
    X(ex_impressao_nota_saida_avulsa_servico_Sorvents, B, NotaSaidaAvulsaServico, printing::ImpressaoNotaSaidaAvulsaServicoSorvents) \
    /* Outgoing invoices */ \
    X(ex_impressao_nota_saida_palvint, A, NotaSaida, printing::ImpressaoNotaSaidaPalvint) \
    X(ex_impressao_nota_saida_palvintcp, A, NotaSaida, printing::ImpressaoNotaSaidaPalvintCP) \
    X(ex_impressao_nota_saida_gantrelo, A, NotaSaida, printing::ImpressaoNotaSaidaGantrelo) \
    X(ex_impressao_nota_saida_brinmora, A, NotaSaida, printing::ImpressaoNotaSaidaBrinmora) \
    X(ex_ImpressaoNotaSaidaPelvorn, A, NotaSaida, printing::ImpressaoNotaSaidaPelvorn) \
    X(ex_impressao_nota_saida_caltrevo, A, NotaSaida, printing::ImpressaoNotaSaidaCaltrevo) \
    X(ex_impressao_nota_saida_vandrusel, A, NotaSaida, printing::ImpressaoNotaSaidaVandrusel) \
    X(ex_impressao_nota_saida_gelmaro, A, NotaSaida, printing::ImpressaoNotaSaidaGelmaro) \
    X(ex_impressao_nota_saida_ostravel, A, NotaSaida, printing::ImpressaoNotaSaidaOstravel) \
    X(ex_impressao_nota_saida_fimbrel, A, NotaSaida, printing::ImpressaoNotaSaidaFimbrel) \
    X(ex_impressao_nota_saida_weskal, A, NotaSaida, printing::ImpressaoNotaSaidaWeskal) \
    /* Return notes */ \
    X(ex_ImpressaoNotaDevolucaoQuelmar, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoQuelmar) \
    X(ex_impressao_nota_devolucao_nurvestanorte, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoNurvestaNorte) \
    X(ex_impressao_nota_devolucao_dastrova, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDastrova) \
    X(ex_ImpressaoNotaDevolucaoDastrovaNovo, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDastrovaNovo) \
    X(ex_impressao_nota_devolucao_mirvosa, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoMirvosa) \
    X(ex_impressao_nota_devolucao_dromesk, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDromesk) \
    X(ex_impressao_nota_devolucao_dromesk_continuo, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDromeskContinuo) \
    X(ex_impressao_nota_devolucao_dromesk_drelvan, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDromeskDrelvan) \
    X(ex_impressao_nota_devolucao_dromesk_fostrel, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDromeskFostrel) \
    X(ex_impressao_nota_devolucao_dromesk_mesrok, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDromeskMeskor) \
    X(ex_impressao_nota_devolucao_dromesk_poltrava, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoDromeskPoltrava) \
    X(ex_impressao_nota_devolucao_palvint, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoPalvint) \
    X(ex_impressao_nota_devolucao_palvintcp, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoPalvintCP) \
    X(ex_impressao_nota_devolucao_gantrelo, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoGantrelo) \
    X(ex_impressao_nota_devolucao_brinmora, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoBrinmora) \
    X(ex_ImpressaoNotaDevolucaoPelvorn, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoPelvorn) \
    X(ex_impressao_nota_devolucao_caltrevo, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoCaltrevo) \
    X(ex_impressao_nota_devolucao_gelmaroe, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoGelmaroe) \
    X(ex_impressao_nota_devolucao_ostravel, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoOstravel) \
    X(ex_impressao_nota_devolucao_weskal, B, NotaDevolucao, printing::ImpressaoNotaDevolucaoWeskal) \
    /* Stand-alone invoices */ \
    X(ex_ImpressaoNotaAvulsaQuelmar, B, NotaAvulsa, printing::ImpressaoNotaAvulsaQuelmar) \
    X(ex_impressao_nota_avulsa_yorvel, B, NotaAvulsa, printing::ImpressaoNotaAvulsaYorvel) \
    X(ex_impressao_nota_avulsa_coprenta, B, NotaAvulsa, printing::ImpressaoNotaAvulsaCoprenta) \
    X(ex_impressao_nota_avulsa_nurvesta, B, NotaAvulsa, printing::ImpressaoNotaAvulsaNurvesta) \
    X(ex_impressao_nota_avulsa_nurvestanorte, B, NotaAvulsa, printing::ImpressaoNotaAvulsaNurvestaNorte) \
    X(ex_ImpressaoNotaAvulsaSorventsTulvesa, B, NotaAvulsa, printing::ImpressaoNotaAvulsaSorventsTulvesa) \
    X(ex_impressao_nota_avulsa_haldrune, B, NotaAvulsa, printing::ImpressaoNotaAvulsaHaldrune) \
    X(ex_impressao_nota_avulsa_dastrova, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDastrova) \
    X(ex_ImpressaoNotaAvulsaDastrovaNovo, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDastrovaNovo) \
    X(ex_impressao_nota_avulsa_mirvosa, B, NotaAvulsa, printing::ImpressaoNotaAvulsaMirvosa) \
    X(ex_impressao_nota_avulsa_dromesk, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDromesk) \
    X(ex_impressao_nota_avulsa_dromesk_continuo, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDromeskContinuo) \
    X(ex_impressao_nota_avulsa_dromesk_drelvan, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDromeskDrelvan) \
    X(ex_impressao_nota_avulsa_dromesk_fostrel, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDromeskFostrel) \
    X(ex_impressao_nota_avulsa_dromesk_meskor, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDromeskMeskor) \
    X(ex_impressao_nota_avulsa_dromesk_poltrava, B, NotaAvulsa, printing::ImpressaoNotaAvulsaDromeskPoltrava) \
    X(ex_impressao_nota_avulsa_palvint, B, NotaAvulsa, printing::ImpressaoNotaAvulsaPalvint) \
    X(ex_impressao_nota_avulsa_palvintcp, B, NotaAvulsa, printing::ImpressaoNotaAvulsaPalvintCP) \
    X(ex_impressao_nota_avulsa_gantrelo, B, NotaAvulsa, printing::ImpressaoNotaAvulsaGantrelo) \
    N(ex_impressao_nota_avulsa_brinmora, B, NotaAvulsa) \
    X(ex_ImpressaoNotaAvulsaPelvorn, B, NotaAvulsa, printing::ImpressaoNotaAvulsaPelvorn) \
    N(ex_impressao_nota_avulsa_caltrevo, B, NotaAvulsa) \
    X(ex_impressao_nota_avulsa_gelmaro, B, NotaAvulsa, printing::ImpressaoNotaAvulsaGelmaro) \
    N(ex_impressao_nota_avulsa_fenstra, B, NotaAvulsa) \
    N(ex_impressao_nota_avulsa_ostravel, B, NotaAvulsa) \
    X(ex_impressao_nota_avulsa_fimbrel, B, NotaAvulsa, printing::ImpressaoNotaAvulsaFimbrel) \
    X(ex_impressao_nota_avulsa_weskal, B, NotaAvulsa, printing::ImpressaoNotaAvulsaWeskal) \
    /* Duplicates */ \
    X(ex_impressao_duplicata_haldrune, A, Duplicata, printing::ImpressaoDuplicataHaldrune) \
    X(ex_impressao_duplicata_dastrova, A, Duplicata, printing::ImpressaoDuplicataDastrova) \
    X(ex_impressao_duplicata_vandrusel, A, Duplicata, printing::ImpressaoDuplicataVandrusel) \
    X(ex_impressao_duplicata_ostravel, A, Duplicata, printing::ImpressaoDuplicataOstravel) \
    X(ex_impressao_duplicata_weskal, A, Duplicata, printing::ImpressaoDuplicataWeskal) \
    /* Sanitary inspection certificates */ \
    N(ex_impressao_certificado_sanitario_nurvesta, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_nurvestanorte, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_haldrune, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_ulvrick, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_dromesk, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_dromesk_fostrel, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_dromesk_poltrava, A, CertificadoSanitario) \
    N(ex_ImpressaoCertificadoSanitarioDromeskJastel, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_palvint, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_brinmora, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_kestrane, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_ermivo, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_weskal, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_lustrane, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_avulso_zimoran, A, CertificadoSanitario) \
    N(ex_impressao_certificado_sanitario_hoxen_alimentos, A, CertificadoSanitario) \
    /* Animal transit guides */ \
    N(ex_impressao_guia_transito_nurvesta, A, GuiaTransito) \
    N(ex_impressao_guia_transito_sorvent, A, GuiaTransito) \
    N(ex_ImpressaoGuiaTransitoUlvrick, A, GuiaTransito) \
    N(ex_impressao_guia_transito_dromesk, A, GuiaTransito) \
    N(ex_impressao_guia_transito_dromesk_fostrel, A, GuiaTransito) \
    N(ex_ImpressaoGuiaTransitoDromeskJastel, A, GuiaTransito) \
    N(ex_impressao_guia_transito_nestravo, A, GuiaTransito) \
    N(ex_impressaoGuiaTransitoVintrel, A, GuiaTransito) \
    N(ex_impressao_guia_transito_vintrel_borlenga, A, GuiaTransito) \
    N(ex_impressao_guia_transito_jastel, A, GuiaTransito) \
    N(ex_impressao_guia_transito_ermivo, A, GuiaTransito) \
    N(ex_impressao_guia_transito_lustrane, A, GuiaTransito) \
    N(ex_impressao_guia_transito_avulso_zimoran, A, GuiaTransito) \
    N(ex_impressao_guia_transito_hoxen_alimentos, A, GuiaTransito) \
    /* Bank slips */ \
    X(ex_impressao_boleto_weskal, C, Boleto, slips::ImpressaoBoletoWeskal) \
    X(ex_imprime_boletos_nota_saida_banco_do_brasil, C, Boleto, slips::ImprimeBoletosNotaSaidaBancoDoBrasil) \
    X(ex_imprime_boletos_nota_saida_bradesco, C, Boleto, slips::ImprimeBoletosNotaSaidaBradesco) \
    X(ex_imprime_boletos_nota_saida_credinosp, C, Boleto, slips::ImprimeBoletosNotaSaidaCredinosp) \
    X(ex_imprime_boletos_nota_saida_real, C, Boleto, slips::ImprimeBoletosNotaSaidaReal)

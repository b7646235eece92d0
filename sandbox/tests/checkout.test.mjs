import assert from 'node:assert/strict';
import { test } from 'node:test';

import { storeForTests } from './support/store.mjs';
import { Shopper } from './support/shopper.mjs';

const { client, catalog, ready } = await storeForTests();
const shopper = new Shopper(client);
const variantOf = (handle, title) => catalog.piece(handle).variants.find((variant) => variant.title === title).id;
const sabine = variantOf('sabine-bias-slip-dress', 'Sage / M');
const shop = `https://${ready.shopifyDomain}`;

/** What a reader of the page sees, near enough to a browser's innerText. */
const textOf = ({ text }) => text.replace(/<(style|script|head)[\s\S]*?<\/\1>/g, '').replace(/<[^>]*>/g, '').replace(/&#39;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
const orderNumber = (page) => /\border\s*(?:number|no\.?)?\s*[:#]\s*#?\s*([A-Z]{0,4}\d{3,})/i.exec(textOf(page))?.[1] ?? null;
const confirmationNumber = (page) => /\bconfirmation\s*(?:number|no\.?)?\s*[:#]\s*#?\s*([A-Z0-9]{6,})/i.exec(textOf(page))?.[1] ?? null;
const paths = async () => (await client.control('GET', '/requests')).value.map(({ operation }) => operation).filter(Boolean);

test('a cart leads to its form, one press leads to an order, and the cart is over', async () => {
  const cart = await shopper.cart(sabine, { quantity: 2 });
  assert.match(cart.checkoutUrl, /\/cart\/c\/\w+\?key=\w+$/);
  const entry = await client.request(cart.checkoutUrl);
  assert.equal(entry.status, 302);
  const form = await shopper.open(cart.checkoutUrl);
  assert.match(form.url, /^https:\/\/shop\.loomstreet\.example\/checkouts\/cn\/\w+\?key=\w+$/);
  assert.match(form.text, /Sabine bias slip dress/);
  assert.match(form.text, /\$496\.00/);
  assert.equal(orderNumber(form), null, 'the form is not mistaken for the thanks');

  const thanks = await shopper.pay(form.url);
  assert.equal(thanks.status, 200);
  assert.match(new URL(thanks.url).pathname, /^\/checkouts\/cn\/\w+\/thank-you$/);
  assert.equal(orderNumber(thanks), 'LST10484');
  assert.equal(await shopper.run('GetCart', { cartId: cart.id }), null);
  const { userErrors } = await shopper.run('CartLinesAdd', { cartId: cart.id, lines: [{ merchandiseId: sabine, quantity: 1 }] });
  assert.equal(userErrors[0].message, 'The specified cart does not exist.');
  const { value: [order, ...others] } = await client.control('GET', '/orders');
  assert.deepEqual([order.number, order.cartId, order.pieces, order.total, others.length], ['LST10484', cart.id, 2, '$496.00', 0]);
  const steps = ['CartCreate', 'CheckoutEntry', 'CheckoutEntry', 'CheckoutForm', 'CheckoutPay', 'CheckoutThankYou'];
  assert.deepEqual((await paths()).slice(0, 6), steps);
  assert.deepEqual((await client.control('GET', '/unexpected')).value, []);
});

test('the form says which details are wrong, keeps the others and escapes them', async () => {
  const { checkoutUrl } = await shopper.cart(sabine);
  const { url } = await shopper.open(checkoutUrl);
  for (const [field, value, problem] of [
    ['email', 'ines@example', /valid email/], ['name', '  ', /your name/], ['country', 'AQ', /deliver to/], ['card', '4000 1234 5678 0009', /valid card/],
    ['card', '4000123456780016', /declined/], ['expiry', '12 / 20', /expired/], ['expiry', '13 / 40', /MM \/ YY/], ['code', '12', /digits/], ['city', 'x'.repeat(300), /too long/],
  ]) {
    const page = await shopper.pay(url, { address: '"><script>alert(1)</script>', [field]: value });
    assert.deepEqual([page.status, page.url], [422, url], field);
    assert.match(page.text, problem);
    assert.match(page.text, new RegExp(`id="${field}"[^>]*aria-invalid="true" aria-describedby="${field}-problem"`));
    assert.equal(page.text.match(/aria-invalid/g).length, 1, field);
    assert.match(page.text, /value="&quot;&gt;&lt;script&gt;alert/);
    assert.doesNotMatch(page.text, /<script/);
  }
  assert.deepEqual((await client.control('GET', '/orders')).value, []);
});

test('a cart without anything to sell cannot be paid for, one that costs nothing can', async () => {
  const soldOut = await shopper.cart(variantOf('dress-that-sold-out-overnight', 'Sage / M'));
  const page = await shopper.open(soldOut.checkoutUrl);
  assert.match(page.text, /nothing to pay for/);
  assert.doesNotMatch(page.text, /pay-now/);
  assert.equal((await shopper.pay(page.url)).status, 422);
  const free = await shopper.cart(catalog.piece('sample-that-costs-nothing').variants[0].id);
  assert.equal(orderNumber(await shopper.pay((await shopper.open(free.checkoutUrl)).url)), 'LST10484');
});

test('carts expire and complete when told to, one of them or all, and their pages go', async () => {
  const [one, two, three] = [await shopper.cart(sabine), await shopper.cart(sabine), await shopper.cart(sabine)];
  const { url } = await shopper.open(one.checkoutUrl);
  assert.deepEqual((await client.control('POST', '/carts/expire', { id: one.id })).value, { carts: 1 });
  assert.equal((await client.control('POST', '/carts/expire', { id: one.id })).status, 404);
  assert.equal(await shopper.run('GetCart', { cartId: one.id }), null);
  for (const address of [one.checkoutUrl, url, url.replace('?', '/thank-you?'), url.replace('?', '/confirm?')]) {
    assert.equal((await shopper.open(address)).status, 404);
  }
  assert.equal((await shopper.pay(url)).status, 404, 'it expired while the form was filled in');

  await client.control('POST', '/carts/complete', { id: two.id });
  assert.equal(await shopper.run('GetCart', { cartId: two.id }), null);
  assert.equal((await client.control('GET', '/orders')).value[0].cartId, two.id);
  const { value: [left] } = await client.control('GET', '/carts');
  assert.deepEqual([left.id, left.checkoutUrl, left.pieces], [three.id, three.checkoutUrl, 1]);
  assert.deepEqual((await client.control('POST', '/carts/expire', {})).value, { carts: 1 });
  assert.equal(await shopper.run('GetCart', { cartId: three.id }), null);
});

test('the address of checkout comes in both forms, and in any other one a test wants', async () => {
  await shopper.settings({ address: 'checkouts' });
  const cart = await shopper.cart(sabine);
  assert.match(cart.checkoutUrl, /^https:\/\/shop\.loomstreet\.example\/checkouts\/cn\/\w+\?key=\w+$/);
  assert.equal((await shopper.open(cart.checkoutUrl)).url, cart.checkoutUrl);
  for (const url of [
    'https://shop.loomstreet.example:8443/cart/c/{token}?key={key}', 'https://me:secret@shop.loomstreet.example/checkouts/cn/{token}?key={key}',
    'http://shop.loomstreet.example/checkouts/cn/{token}?key={key}#x', `${shop}/checkouts/cn/x?pad=`.padEnd(8193, 'x'), 'not an address', '',
  ]) {
    await shopper.settings({ url });
    const [token, key] = cart.checkoutUrl.match(/\w+(?=\?)|\w+$/g);
    assert.equal((await shopper.run('GetCart', { cartId: cart.id })).checkoutUrl, url.replace('{token}', token).replace('{key}', key));
  }
  await client.control('DELETE', '/checkout');
  assert.match((await shopper.run('GetCart', { cartId: cart.id })).checkoutUrl, /\/cart\/c\//);
});

test('the thanks come with a number of either kind, without one, and in other languages', async () => {
  const { checkoutUrl } = await shopper.cart(sabine);
  const thanks = await shopper.pay((await shopper.open(checkoutUrl)).url);
  const { value: [{ number, confirmation }] } = await client.control('GET', '/orders');
  const seen = async (settings) => {
    await shopper.settings({ thankYou: 'order', language: 'en', ...settings });
    const page = await shopper.open(thanks.url);
    return [orderNumber(page), confirmationNumber(page)];
  };
  assert.deepEqual(await seen({}), [number, null]);
  assert.deepEqual(await seen({ thankYou: 'order-number' }), [number, null]);
  assert.deepEqual(await seen({ thankYou: 'confirmation' }), [null, confirmation]);
  assert.deepEqual(await seen({ thankYou: 'unnumbered' }), [null, null]);
  for (const language of ['de', 'fr', 'ja', 'ar']) {
    assert.deepEqual(await seen({ language }), [null, null], language);
    assert.ok((await shopper.open(thanks.url)).text.includes(number));
  }
  assert.match((await shopper.open(thanks.url)).text, /<html lang="ar" dir="rtl">/);
});

test('the thanks can be hostile or ten megabytes long, and stand at three addresses', async () => {
  const { checkoutUrl } = await shopper.cart(sabine);
  const thanks = await shopper.pay((await shopper.open(checkoutUrl)).url);
  for (const [thankYou, found] of [['huge', 'LST10484'], ['huge-tail', 'LST10484']]) {
    await shopper.settings({ thankYou });
    const page = await shopper.open(thanks.url);
    assert.ok(page.bytes.length > 10 * 1024 * 1024);
    assert.ok(page.text.includes(found));
  }
  await shopper.settings({ thankYou: 'hostile' });
  const hostile = await shopper.open(thanks.url);
  assert.doesNotMatch(hostile.text, /<img src=x|<script>/);
  assert.match(orderNumber(hostile), /^9{5000}$/);
  for (const [thankYouPath, pattern] of [['thank_you', /\/thank_you$/], ['orders', /\/orders\/[a-z0-9]{32}$/]]) {
    await shopper.settings({ thankYouPath });
    assert.match(new URL((await shopper.open(checkoutUrl)).url).pathname, pattern);
  }
});

test('the form can fail, lead away, or never end', async () => {
  const { checkoutUrl } = await shopper.cart(sabine);
  const { url } = await shopper.open(checkoutUrl);
  await shopper.settings({ page: 'error', status: 502 });
  assert.equal((await client.request(url)).status, 502);
  await shopper.settings({ page: 'redirect' });
  assert.equal((await client.request(url)).headers.location, 'https://www.loomstreet.example/pages/about-us');
  await shopper.settings({ page: 'stall' });
  const waiting = client.request(url);
  const begun = async () => {
    const last = (await client.control('GET', '/requests')).value.at(-1);
    return last.operation === 'CheckoutForm' && last.milliseconds === null;
  };
  while (!(await begun()));
  await shopper.settings({ page: 'form' });
  const { status, text } = await waiting;
  assert.equal(status, 200);
  assert.doesNotMatch(text, /<\/html>/);
  assert.match((await client.request(url)).text, /<\/html>/);
});
